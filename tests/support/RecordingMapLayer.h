#pragma once
// A map layer that records the calls the event scripts make on it, one line each, such as
// "setEnableObj(5,3,1)".

#include <string>
#include <vector>

#include "map/MapLayer.h"

namespace testing_support {

class RecordingMapLayer : public MapLayer {
public:
    CREATE_FUNC(RecordingMapLayer);
    // A bare layer: no floor is built.
    bool init() override { return engine::CCLayer::init(); }

    std::vector<std::string> calls;
    int nowRoom = 1;
    engine::CCPoint moveVec;

    // The floor's stage and rooms, as the layer's own copy would hold them.
    void setFloor(int stageId, const std::vector<MAP_ROOM>& rooms)
    {
        m_stageId = stageId;
        m_roomList = rooms;
    }

    int getNowRoomNo() override { return nowRoom; }
    void doEncounter(bool scripted) override { log("doEncounter", {scripted}); }
    void doFadeIn() override { log("doFadeIn", {}); }
    void doFadeOut() override { log("doFadeOut", {}); }
    void setFadeLayerPosition(const engine::CCPoint& p) override
    {
        log("setFadeLayerPosition", {static_cast<int>(p.x), static_cast<int>(p.y)});
    }
    engine::CCPoint calcMoveVec(int room) override
    {
        log("calcMoveVec", {room});
        return moveVec;
    }
    void setRoomMovable(int room, int direction, bool open) override { log("setRoomMovable", {room, direction, open}); }
    void updateMiniMap(int room, int direction, bool open) override { log("updateMiniMap", {room, direction, open}); }
    void playMotion(int objectId, int room, int motion, const engine::CCPoint& offset) override
    {
        log("playMotion", {objectId, room, motion, static_cast<int>(offset.x), static_cast<int>(offset.y)});
    }
    void setVisibleObj(int objectId, int room, bool visible) override { log("setVisibleObj", {objectId, room, visible}); }
    void setEnableObj(int objectId, int room, bool enabled) override { log("setEnableObj", {objectId, room, enabled}); }
    void lockOffTreasure() override { log("lockOffTreasure", {}); }
    void setDamage(int kind, int value) override { log("setDamage", {kind, value}); }
    void changeInertia(int room, int direction) override { log("changeInertia", {room, direction}); }
    void initTile() override { log("initTile", {}); }
    void deleteItem(int itemId) override { log("deleteItem", {itemId}); }
    void setJumpRoom(int room) override { log("setJumpRoom", {room}); }
    void setVisibleEnemy(int eventId, bool visible) override { log("setVisibleEnemy", {eventId, visible}); }
    void setSlideFloor(int room) override { log("setSlideFloor", {room}); }
    void setSlideFloor(int room, int direction) override { log("setSlideFloor", {room, direction}); }
    void reviseCenterForMyMonster() override { log("reviseCenterForMyMonster", {}); }
    void recoverHP() override { log("recoverHP", {}); }
    void recoverMP() override { log("recoverMP", {}); }
    void rebirth() override { log("rebirth", {}); }
    void setVirtualRoomId(int room) override { log("setVirtualRoomId", {room}); }
    void doPitfallEvent() override { log("doPitfallEvent", {}); }
    void doCommandLandingEvent() override { log("doCommandLandingEvent", {}); }
    void changeFloorName(int floor, bool flag) override { log("changeFloorName", {floor, flag}); }
    void drawMiniMapMark(int room, int kind) override { log("drawMiniMapMark", {room, kind}); }
    void showStairDialog(bool up) override { log("showStairDialog", {up}); }

private:
    void log(const char* name, std::initializer_list<int> args)
    {
        std::string line = std::string(name) + "(";
        bool first = true;
        for (int a : args) {
            line += (first ? "" : ",") + std::to_string(a);
            first = false;
        }
        calls.push_back(line + ")");
    }
};

} // namespace testing_support
