#pragma once
// The dungeon floor on screen. For now the operations that the event scripts drive; the
// floor, touch, walking, rooms and battles build them out.

#include <vector>

#include "engine/core/CCLayer.h"
#include "map/DungeonMapRecords.h"

class MapLayer : public engine::CCLayer {
public:
    ~MapLayer() override = default;

    // The room the party stands in (the virtual room after a virtual room jump).
    virtual int getNowRoomNo() = 0;

    virtual void doEncounter(bool scripted) = 0;
    virtual void doFadeIn() = 0;
    virtual void doFadeOut() = 0;
    virtual void setFadeLayerPosition(const engine::CCPoint& position) = 0;
    // The offset from the current room's centre to that room's centre.
    virtual engine::CCPoint calcMoveVec(int room) = 0;
    virtual void setRoomMovable(int room, int direction, bool open) = 0;
    virtual void updateMiniMap(int room, int direction, bool open) = 0;
    virtual void playMotion(int objectId, int room, int motion, const engine::CCPoint& offset) = 0;
    virtual void setVisibleObj(int objectId, int room, bool visible) = 0;
    virtual void setEnableObj(int objectId, int room, bool enabled) = 0;
    virtual void lockOffTreasure() = 0;
    virtual void setDamage(int kind, int value) = 0;
    virtual void changeInertia(int room, int direction) = 0;
    virtual void initTile() = 0;
    virtual void deleteItem(int itemId) = 0;
    virtual void setJumpRoom(int room) = 0;
    virtual void setVisibleEnemy(int eventId, bool visible) = 0;
    virtual void setSlideFloor(int room) = 0;
    virtual void setSlideFloor(int room, int direction) = 0;
    virtual void reviseCenterForMyMonster() = 0;
    virtual void recoverHP() = 0;
    virtual void recoverMP() = 0;
    virtual void rebirth() = 0;
    virtual void setVirtualRoomId(int room) = 0;
    virtual void doPitfallEvent() = 0;
    virtual void doCommandLandingEvent() = 0;
    virtual void changeFloorName(int floor, bool flag) = 0;
    virtual void drawMiniMapMark(int room, int kind) = 0;
    virtual void showStairDialog(bool up) = 0;

    // What a room's event id makes of the room: start, entries and landing sites, stairs.
    bool isStartEvent(int eventId) const;
    // The entry matching the stair taken on the floor before, or the landing site of its pitfall.
    bool isStartEntry(int eventId) const;
    bool isStairEvent(int eventId) const;
    static bool isReturnStairEvent(int eventId);
    bool isPitfallEvent(int eventId) const;
    bool isLandingSiteEvent(int eventId) const;
    // The running dungeon has no floor after this one.
    bool isEndStairEvent() const;
    // -1 for an id that is not a stair.
    int getStairIndex(int eventId) const;
    // 0 and 1 stairs, 2 a pitfall (the mark on the mini map); -1 for an id that is not a stair.
    int getStairTypeId(int eventId) const;
    // The index among this stage's rooms of the first room with that id; -1 when none.
    int getStairRoomIndex(int eventId) const;
    // The event id of the last stair used, kept as the running dungeon's floor exit number.
    int GetLastUseStair() const;

    int getStageId() const { return m_stageId; }
    // The floor's rooms as copied from the running dungeon; event commands change their sides.
    const std::vector<MAP_ROOM>& getRoomList() const { return m_roomList; }

    // Where a stage jump would go; nothing reads it.
    void setStageJump(int stage) { m_stageJump = stage; }
    int getStageJump() const { return m_stageJump; }

protected:
    MapLayer() = default;

    int m_stageId = 0;
    std::vector<MAP_ROOM> m_roomList;

private:
    int m_stageJump = -1;
};
