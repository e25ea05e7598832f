#pragma once
// The mini map in a corner of the quest map: the visited rooms of the floor with their roads,
// stairs and pitfalls, and a marker on the party's room. A large form scrolls inside a clip,
// a small form shows the whole floor. Pieces carry the level's tag base so that the levels of
// one floor file never show at once; the drawn rooms are saved for a resumed run.

#include <functional>
#include <vector>

#include "engine/base/CCGeometry.h"
#include "engine/core/CCLayer.h"
#include "map/DungeonMapRecords.h"
#include "map/SAVE_MINIMAP_DATA.h"

namespace engine {
class CCArray;
class CCSprite;
}
class MapLayer;

class MiniMapLayer : public engine::CCLayer {
public:
    static MiniMapLayer* create();
    ~MiniMapLayer() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;

    virtual int getNowRoom() { return m_nowRoom; }
    virtual void setNowRoom(int room) { m_nowRoom = room; }
    virtual MapLayer* getMapLayer() { return m_mapLayer; }
    virtual void setMapLayer(MapLayer* layer) { m_mapLayer = layer; }

    // The flag is not used.
    void setRoomTagNumber(int level, bool flag);
    void setClippingRect(const engine::CCSize& size, const engine::CCPoint& origin);
    void onClipping(const engine::CCSize& size, const engine::CCPoint& origin);

    using engine::CCLayer::update;
    // The party entered (or was put back into) that room.
    void update(int roomIndex);
    // Answers true when the small form is shown afterwards.
    bool changeZoomMode();
    void updateRoad(int roomIndex, int sides, bool open);
    // kind 1 stair down, 2 pitfall, any other stair up; once per stair.
    void showStairRoomMark(int roomIndex, int stairIndex, int kind);
    void hideMiniMapRoom();
    void showMiniMapRoom();

    // Resumed runs (both load the saved list): pieces of the saved rooms go back to their
    // levels' tag bases.
    void setAllRoomTag();
    // Draws the last saved room when it is not drawn yet and answers its index, else -1.
    int checkCreateEndRoom();
    void setRestartFlag(bool restart) { m_restart = restart; }

    // False when that stair is marked already.
    bool checkGoldId(int stairIndex) const;

    void createRoom(int roomIndex);
    void createRoomSamll(int roomIndex);
    void createFirstRoom();
    void createBossRoom(int roomIndex);
    void createClearLoad(int roomIndex);
    engine::CCPoint calcRoomPos(int roomIndex);
    engine::CCPoint calcRoomPosSmall(int roomIndex);
    void moveIcon(int roomIndex);
    void moveIconSmall(int roomIndex);
    void jumpIcon() {}

    int getTagBase() const { return m_tagBase; }
    engine::CCNode* getLargeMap() const { return m_largeMap; }
    engine::CCNode* getSmallMap() const { return m_smallMap; }
    engine::CCSprite* getLargeIcon() const { return m_largeIcon; }
    engine::CCSprite* getSmallIcon() const { return m_smallIcon; }
    const std::vector<int>& getDrawnRooms() const { return m_drawnRooms; }
    const std::vector<SAVE_MINIMAP_DATA>& getSavedList() const { return m_saved; }

private:
    // Column and row of the room's number on the stage grid (row 0 at the top), and the rows.
    struct Cell {
        int column;
        int row;
        int rows;
    };
    Cell cellOf(int roomIndex) const;
    MAP_ROOM roomAt(int roomIndex) const;
    bool isDrawn(int roomIndex) const;
    void markDrawn(int roomIndex);
    void recordRoom(int roomIndex);
    // The tags of every piece of the room under that base.
    std::vector<int> tagsOfRoom(int roomIndex, int base) const;
    void forPieces(const std::vector<int>& tags, const std::function<void(engine::CCNode*)>& apply);
    void setRoomsVisible(bool visible);
    // Draws the corridor piece and its connectors; false when the shape is not a corridor's.
    bool drawCorridor(int roomIndex, bool large);
    void moveIconOn(engine::CCNode* map, engine::CCSprite* icon, const engine::CCPoint& cell, float step);

    int m_stageId = 0;
    engine::CCNode* m_largeMap = nullptr;
    engine::CCNode* m_smallMap = nullptr;
    engine::CCSprite* m_largeIcon = nullptr;
    engine::CCSprite* m_smallIcon = nullptr;
    std::vector<int> m_drawnRooms;
    std::vector<int> m_markedStairs;
    engine::CCArray* m_largeMarks = nullptr;
    engine::CCArray* m_smallMarks = nullptr;
    int m_tagBase = 100000;
    int m_roadCounter = 1;
    int m_markCounter = 1;
    engine::CCRect m_clipRect;
    bool m_hasClipRect = false;
    engine::CCPoint m_clipPosition;
    engine::CCPoint m_offset;
    int m_nowRoom = -1;
    int m_lastMoveRoom = -1;
    int m_bossRoom = -1;
    int m_clearRoom = -1;
    bool m_restart = false;
    std::vector<SAVE_MINIMAP_DATA> m_saved;
    MapLayer* m_mapLayer = nullptr;
};
