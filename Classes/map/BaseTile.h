#pragma once
// One tile image of a dungeon room: a never-drawn node pointing to the sprite that shows the
// picture in the map's scene graph. A room is 20 x 20 cells of 16 points; tile index 1 is the
// top-left cell, counted row by row.

#include "engine/base/CCGeometry.h"
#include "engine/core/CCNode.h"
#include "map/DungeonMapRecords.h"

#include <string>
#include <vector>

namespace engine {
class CCSprite;
class CCSpriteFrame;
}

class BaseTile : public engine::CCNode {
public:
    // The tile family an image id belongs to, tested in this order.
    enum Kind { kMovableFloor, kDamageFloor, kEffect, kAnimated, kStill };
    static Kind kindOfImageId(int imageId);
    static int columnOf(int tileIndex) { return (tileIndex - 1) % 20; }
    static int rowOf(int tileIndex) { return (tileIndex - 1) / 20; }
    // The top-left corner of the tile's cell in the room's parent (the room is centred on its
    // position).
    static engine::CCPoint cellTopLeft(engine::CCNode* room, int tileIndex);
    static engine::CCSize getTileSize() { return engine::CCSize(16, 16); }
    // The sheet "images/quest/map/mc<id>": its frame list loaded into the frame cache, and its
    // frames "mc<id>_01.png", "mc<id>_02.png" ... up to the first gap (99 at most).
    static std::vector<engine::CCSpriteFrame*> loadSheetFrames(int imageId);
    static std::string sheetPicture(int imageId);

    bool init() override;
    virtual int getDamage(const engine::CCPoint&) { return 0; }
    virtual int getMoveDirection(const engine::CCPoint&) { return 0; }
    // Shows or hides the picture.
    void setVisible(bool visible) override;

    engine::CCSprite* getSprite() const { return m_sprite; }
    int getImageId() const { return m_imageId; }

protected:
    engine::CCSprite* m_sprite = nullptr;  // owned by the scene graph
    int m_imageId = 0;
};
