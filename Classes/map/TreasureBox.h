#pragma once
// A treasure box standing in a room: a closed and an opened picture, or an animated box (an
// opening animation after a still) or a looping one (an idle loop of frames 01-15, the
// opening from frame 16), with its open and enable flags.

#include <vector>

#include "battle/ToolManager.h"
#include "engine/base/CCGeometry.h"
#include "engine/core/CCNode.h"
#include "map/DungeonMapRecords.h"

namespace engine {
class CCAction;
class CCSprite;
}
class RoomSprite;

class TreasureBox : public engine::CCNode {
public:
    enum Look { kPicture, kAnimated, kLooping };
    static Look lookOfImageId(int imageId);

    static TreasureBox* create();
    ~TreasureBox() override;

    // The room must already be on its parent.
    virtual void initialize(RoomSprite* room, const MAP_TREASURE_BOX& box);
    // Starts the idle loop of a looping box.
    void onEnter() override;
    // Plays the opening, or swaps the pictures; the box is open afterwards.
    void opened();

    void setOpen(bool open) { m_open = open; }
    bool isOpen() const { return m_open; }
    void setEnable(bool enable) { m_enable = enable; }
    bool isEnable() const { return m_enable; }
    static engine::CCSize getTileSize() { return engine::CCSize(16, 16); }
    TOOL_PARAM getItemParam(int toolId) { return ToolManager::sharedToolManager()->getToolParam(toolId, 0); }

    int getRoomNo() const { return m_roomNo; }
    int getTileIndex() const { return m_tileIndex; }
    engine::CCSprite* getClosedSprite() const { return m_closed; }
    engine::CCSprite* getOpenedSprite() const { return m_opened; }
    engine::CCSprite* getBoxSprite() const { return m_box; }
    bool hasOpeningAnimation() const { return m_opening != nullptr; }
    bool isIdling() const { return m_idle != nullptr; }

private:
    engine::CCSprite* pictureSprite(RoomSprite* room, const char* file, const MAP_TREASURE_BOX& box);

    engine::CCSprite* m_closed = nullptr;  // the sprites belong to the scene graph
    engine::CCSprite* m_opened = nullptr;
    engine::CCSprite* m_box = nullptr;
    int m_roomNo = 0;
    int m_tileIndex = 0;
    int m_imageId = 0;
    bool m_open = false;
    bool m_enable = true;
    engine::CCAction* m_opening = nullptr;  // each retained
    engine::CCAction* m_still = nullptr;
    engine::CCAction* m_idle = nullptr;
};
