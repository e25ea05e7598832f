#pragma once
// A floor of the running dungeon built on the quest map: rooms of stage 7 on a grid, three
// team members and a support friend, pictures for every room; touches with ticked time.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "battle/BattleManager.h"
#include "ccb/scene/CCBSceneQuestMap.h"
#include "ccb/scenebase/SceneServices.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCEGLView.h"
#include "engine/core/CCScene.h"
#include "engine/core/CCTouchInput.h"
#include "map/BaseMapChara.h"
#include "map/EventManager.h"
#include "map/MapLayer.h"
#include "map/PlayingDungeonManager.h"
#include "map/TreasureBox.h"
#include "support/GameDataTest.h"
#include "support/ScopedShell.h"
#include "support/TestImages.h"

namespace map_test {

const int kStage = 7;
const int kPicture = 90001;

class MapLayerTest : public testing_support::GameDataTest {
protected:
    MapLayerTest()
    {
        setWindow(568.f);
        EventManager::sharedEventManager()->reset();
        dungeon()->reset();
        dungeon()->setVariationId(kStage);
        dungeon()->setQuestBgm("bg_0023");
        BattleManager::sharedBattleManager()->setSupportFriendID(20004);
        MapLayer::bBattleIsBoss = false;
        SceneServices::playSE = [this](const std::string& cue) { sounds.push_back(cue); };
        SceneServices::soundTick = [](float) {};
        res.write("images/quest/map/mc" + std::to_string(kPicture) + ".png", testing_support::pngBytes(320, 320));
        loadMonsters(testing_support::slimeJson(100000001, "Slime") + "," +
                     testing_support::slimeJson(100000002, "Longnameslime"));
        loadSave(R"({"player": {"usrId": 10001, "teamSlot": 0, "tutorial": 100},
          "team": {"0000": {"leader": 1, "member1": 2, "member2": 3, "member3": -1, "member4": -1}},
          "questInfo": {"area": 5, "quest": 101, "team": 0, "selectFriend": 20004},
          "monster": {"0001": )" + member(100000001, 30, 5) + R"(, "0002": )" + member(100000002, 3, 12, "Longnameslime") +
                 R"(, "0003": )" + member(100000001, 2, 50) + R"(},
          "friend": {"20004": {"usrId": 20004, "leader": )" + member(100000001, 40, 20) + R"(}}})");
    }
    ~MapLayerTest() override
    {
        EventManager::sharedEventManager()->reset();
        dungeon()->reset();
        BattleManager::sharedBattleManager()->setSupportFriendID(0);
        SceneServices::reset();
    }

    static std::string member(int serial, int hp, int level, const std::string& name = "Slime")
    {
        return R"({"serialid": )" + std::to_string(serial) + R"(, "name": ")" + name + R"(", "lv": )" +
               std::to_string(level) +
               R"(, "now_hp": )" + std::to_string(hp) + R"(, "max_hp": 100, "now_mp": 10, "max_mp": 20})";
    }
    static PlayingDungeonManager* dungeon() { return PlayingDungeonManager::sharedPlayingDungeonManager(); }

    // The design height; the frame is twice as large (so small drags pass the touch slop).
    static void setWindow(float height)
    {
        engine::CCEGLView* view = engine::CCEGLView::sharedOpenGLView();
        view->setFrameSize(640.f, height * 2);
        view->setDesignResolutionSize(320.f, height, engine::kResolutionShowAll);
    }

    static MAP_ROOM room(int roomNo, int movable, int eventId = 0)
    {
        MAP_ROOM r;
        r.stageId = kStage;
        r.roomNo = roomNo;
        r.eventId = eventId;
        r.movable = movable;
        r.imageId = kPicture;
        return r;
    }
    static MAP_ROOM_TILE tile(int roomNo, int index, int imageId, int type, int z = 0)
    {
        return MAP_ROOM_TILE{kStage, roomNo, index, imageId, type, z, 0};
    }
    void setFloor(int perRow, const std::vector<MAP_ROOM>& rooms, const std::vector<MAP_ROOM_TILE>& tiles = {})
    {
        dungeon()->setMapStageList({MAP_STAGE{kStage, 2, perRow}});
        dungeon()->setMapRoomList(rooms);
        dungeon()->setMapRoomTileList(tiles);
    }

    // The quest map on screen with the floor's layer.
    MapLayer* build() { return buildOn(CCBSceneQuestMap::create()); }
    // The same on the quest map given.
    MapLayer* buildOn(CCBSceneQuestMap* mapScene)
    {
        engine::CCScene* scene = engine::CCScene::create();
        questMap = mapScene;
        scene->addChild(questMap);
        if (host.director()->getRunningScene() != nullptr) {
            host.director()->replaceScene(scene);
            host.tick();
        } else {
            host.runScene(scene);
        }
        layer = questMap->createMapLayer();
        host.tick();
        return layer;
    }
    // Built and faded in: touches move the party.
    MapLayer* buildWalking()
    {
        build();
        host.advance(1.2f);
        return layer;
    }

    // A drag whose moves are spread over the seconds given, each after a ticked pause.
    void drag(const engine::CCPoint& from, const engine::CCPoint& to, int steps, float seconds)
    {
        engine::TouchInput::began(1, from);
        for (int i = 1; i <= steps; ++i) {
            host.tick(1, seconds / static_cast<float>(steps));
            float t = static_cast<float>(i) / static_cast<float>(steps);
            engine::TouchInput::moved(1, from + (to - from) * t);
        }
        engine::TouchInput::ended(1, to);
    }

    // A box of the start room at tile 185 (with the box record and floor given), tapped.
    TreasureBox* tapBox(const MAP_TREASURE_BOX& record)
    {
        dungeon()->setMapTreasureBoxList({record});
        setFloor(1, {room(1, 0, MapLayer::kStartRoomEvent)});
        buildWalking();
        engine::CCPoint onBox = layer->tilePoint(185) + engine::CCPoint(16, -32);
        engine::TouchInput::began(1, onBox);
        engine::TouchInput::ended(1, onBox);
        host.tick();
        return layer->getTreasureBoxes()[0];
    }
    static MAP_TREASURE_BOX boxRecord(int itemId, int group = 0, int num = 0)
    {
        MAP_TREASURE_BOX b;
        b.stageId = kStage;
        b.roomNo = 1;
        b.tileIndex = 185;
        b.itemId = itemId;
        b.enemyGroupId = group;
        b.num = num;
        return b;
    }

    bool hasSideFile(const std::string& name) const
    {
        return std::ifstream(host.writable().path() + name).good();
    }

    testing_support::ScopedShell shell;
    CCBSceneQuestMap* questMap = nullptr;
    MapLayer* layer = nullptr;
    std::vector<std::string> sounds;
};

} // namespace map_test
