#pragma once
// One room of a floor as the map shows it: its picture (set by the map layer), its tiles by
// class and one batch per image id of the floor, and what the cell under the party does: hurt
// (damage floors) or carry it along (moving floors).

#include <map>
#include <utility>
#include <vector>

#include "engine/sprites/CCSprite.h"
#include "map/DungeonMapRecords.h"

namespace engine {
class CCSpriteBatchNode;
}
class AnimTile;
class BaseTile;
class EffTile;

class RoomSprite : public engine::CCSprite {
public:
    static RoomSprite* create();
    ~RoomSprite() override;

    // Builds the tiles of this variation and room from the floor's records. The room must
    // already be on its parent.
    virtual void initialize(const std::vector<MAP_ROOM_TILE>& tiles, int variationId, int roomNo);
    // The room picture's margins in the window, both measured from the window's width.
    engine::CCSize getCorrectSize() const;
    // (damage, MAP_DAMAGE_STATUS) of the active damage floor under the point; (0, 0) for none.
    std::pair<int, int> getDamage(const std::vector<MAP_ROOM_TILE>& tiles,
                                  const std::vector<MAP_ROOM_TILE_INFO>& states, const engine::CCPoint& point) const;
    // The direction code of the active moving floor under the point (0 none, 1-4 up, right,
    // down, left, 5-8 out of the room up, down, left, right). A pending change (room not -1)
    // rewrites that room's moving floors first and is then cleared.
    int getMoveDirection(std::vector<MAP_ROOM_TILE>& tiles, const std::vector<MAP_ROOM_TILE_INFO>& states,
                         const engine::CCPoint& point, int& pendingRoom, int& pendingDirection) const;
    void setVisibleObj(int imageId, bool visible);
    // Motion 4 is played as 0 by animated tiles and as 3 by effect tiles.
    void playMotion(int imageId, int motion, const engine::CCPoint& origin);
    void resumeAnim();

    int getVariationId() const { return m_variationId; }
    int getRoomNo() const { return m_roomNo; }
    engine::CCSpriteBatchNode* batchOf(int imageId) const;
    const std::vector<BaseTile*>& getStillTiles() const { return m_still; }
    const std::vector<AnimTile*>& getAnimTiles() const { return m_anim; }
    const std::vector<EffTile*>& getEffTiles() const { return m_eff; }
    const std::vector<BaseTile*>& getDamageTiles() const { return m_damage; }
    const std::vector<BaseTile*>& getMovableTiles() const { return m_movable; }

private:
    template <class T>
    T* keep(T* tile, std::vector<T*>& list);

    int m_variationId = 0;
    int m_roomNo = 0;
    std::vector<BaseTile*> m_still;  // each retained
    std::vector<AnimTile*> m_anim;
    std::vector<EffTile*> m_eff;
    std::vector<BaseTile*> m_damage;
    std::vector<BaseTile*> m_movable;
    std::vector<std::pair<int, engine::CCSpriteBatchNode*>> m_batches;  // in first-appearance order
};
