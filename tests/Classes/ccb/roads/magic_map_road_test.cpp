// A magic-map quest against the local game server with the sample pack's screens: the map
// tapped in the list, a helper chosen, the departure naming the map, both floors finished and
// the result leading back to the list, or to the shop once no map is left.

#include <gtest/gtest.h>
#include <picojson.h>

#include <string>
#include <vector>

#include "Classes/ccb/SceneServerTest.h"
#include "battle/BattleManager.h"
#include "ccb/scene/CCBSceneExtraMapList.h"
#include "ccb/scene/CCBSceneQuestFriendsHelp.h"
#include "ccb/scene/CCBSceneQuestResult.h"
#include "ccb/scene/CCBSceneQuestStart.h"
#include "ccb/sceneparts/CCBScenePartsButtonFriend.h"
#include "ccb/sceneparts/CCBScenePartsExtMapSelectList.h"
#include "ccb/sceneparts/CCBScenePartsPopFriendHelp.h"
#include "ccb/sceneparts/FriendRowList.h"
#include "data/DungeonClearInfo.h"
#include "data/ExtraQuestData.h"
#include "data/FriendHelpList.h"
#include "data/QuestFriendsHelpSubInfo.h"
#include "data/SavePlayerData.h"
#include "data/SaveQuestInfoData.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCEGLView.h"
#include "engine/core/CCScene.h"
#include "engine/core/CCTouch.h"
#include "engine/platform/CCFileUtils.h"
#include "map/EventManager.h"
#include "map/PlayingDungeonManager.h"
#include "sprite/CCSpriteMonsterIcon.h"
#include "support/TestFloorFile.h"
#include "support/TestPaths.h"

namespace ccb_test {
namespace {

using namespace engine;

const int kScramble = 2917;
const int kMapKey = 3;  // the map of the magic cave (kind 2, quest 90090101)

const char* const kFloors[] = {
    R"({"battle_bg_image": "bg_01", "floor_bgm": "f1", "wideRoomCountMAX": 2, "longRoomCountMAX": 1,
        "room": {"0": {"imageID": 1, "eventID": 90920001, "movable": 1, "state": 1},
                 "1": {"imageID": 2, "eventID": 95000001, "movable": 2, "state": 0}}})",
    R"({"battle_bg_image": "bg_02", "floor_bgm": "f2", "wideRoomCountMAX": 2, "longRoomCountMAX": 1,
        "room": {"0": {"imageID": 1, "eventID": 90920001, "movable": 1, "state": 1},
                 "1": {"imageID": 3, "eventID": 95000001, "movable": 2, "state": 0}}})"};

class MagicMapRoadTest : public SceneServerTest {
protected:
    std::string moreServerSettings() const override { return ",\"exitNumberScramble\":" + std::to_string(kScramble); }
    void SetUp() override
    {
        KvSettings::set(KvSetting::ExitNumberScramble, int64_t{kScramble});
        SceneServerTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        using testing_support::readTextFile;
        using testing_support::sourceDir;
        CCFileUtils::sharedFileUtils()->setSearchPaths({testing_support::packDir() + "/Published-iOS-EN/", res.path()});
        loadMaster(readTextFile(sourceDir() + "/server/fixtures/master.json"));
        KvCommon::m_userKeyData = {"10001", "00000000-0000-4000-8000-0000000000aa"};
        res.write("local/" + testing_support::floorFileName(5, 7), testing_support::floorFile(kFloors[0]));
        res.write("local/" + testing_support::floorFileName(5, 8), testing_support::floorFile(kFloors[1]));
        writeScene("CCBSceneShop.ccbi");
        writeScene("CCBSceneRunProbe.ccbi");
        FriendHelpList::clear();
        CCBSceneQuestFriendsHelp::m_isLoad = false;
        dungeon()->reset();
        EventManager::sharedEventManager()->reset();
        ASSERT_EQ(server.command(R"({"cmd":"ownmap","key":3})"), "ok ownmap");
    }
    void TearDown() override
    {
        SceneServerTest::TearDown();
        FriendHelpList::clear();
        QuestFriendsHelpSubInfo::setBackScene("");
        DungeonClearInfo::clear();
        dungeon()->reset();
    }
    static PlayingDungeonManager* dungeon() { return PlayingDungeonManager::sharedPlayingDungeonManager(); }
    static std::string current() { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }
    template <class T>
    T* running()
    {
        CCScene* scene = host.director()->getRunningScene();
        return scene && scene->getChildrenCount()
                   ? dynamic_cast<T*>(static_cast<CCNode*>(scene->getChildren()->objectAtIndex(0)))
                   : nullptr;
    }
    // The server's save with its map 1 (kind 1) kept or dropped and the cave's map added.
    void loadPlayerSave(bool keepFixtureMap)
    {
        loadSave(testing_support::readTextFile(testing_support::sourceDir() + "/server/fixtures/savedata.json"));
        if (!keepFixtureMap) {
            save()->removeExtraQuestData("1");
        }
        ExtraQuestData map;
        map.serialid = 2;
        map.count = 1;
        map.mapkeyid = kMapKey;
        save()->setExtraQuestData(kMapKey, &map);
        SavePlayerData player;
        save()->getPlayerData(&player);
        player.stamina = 30;
        player.staminaMax = 30;
        save()->setPlayerData(&player);
    }
    // The map's icon tapped inside the list's frame.
    void tapMap(CCBSceneExtraMapList* list)
    {
        CCSpriteMonsterIcon* icon = nullptr;
        CCBScenePartsExtMapSelectList* grid = list->getGrid();
        for (int tag = 0; grid && tag < grid->getIconCount(); ++tag) {
            CCSpriteMonsterIcon* each = grid->getThumbnailByTag(tag);
            if (each && each->getInventoryId() == kMapKey) {
                icon = each;
            }
        }
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(grid->isTouchEnabled());
        // The touch begins on the icon itself (view coordinates run downward).
        const CCPoint at = icon->convertToWorldSpace(CCPoint(icon->getContentSize().width / 2, icon->getContentSize().height / 2));
        CCTouch* touch = new CCTouch();
        touch->setTouchInfo(0, at.x, CCEGLView::sharedOpenGLView()->getDesignResolutionSize().height - at.y);
        list->eventTouchBegan(icon, touch);
        list->eventTouchEnd(icon, touch);
        touch->release();
    }
    // Sends the floor's progress with the exit taken; the answer's root.
    picojson::value finishFloor(TestScene* probe)
    {
        answers.clear();
        dungeon()->setFloorExitNumber(90920002);
        picojson::object body;
        dungeon()->serialize(body, false, false, 0);
        EXPECT_EQ(probe->httpRequest("dungeon/finish", &body, probe, callfuncND_selector(TestScene::onReply)), 1);
        EXPECT_TRUE(waitFor([&] { return !answers.empty(); }));
        return answers.empty() ? picojson::value() : answers.back().getRoot();
    }

    std::vector<KvHttpResponseData> answers;
};

TEST_F(MagicMapRoadTest, TheMapsQuestDepartsWithItsKeyAndTheResultLeadsOnByTheMapsLeft)
{
    const struct {
        bool keepFixtureMap;
        const char* next;
    } cases[] = {{true, "CCBSceneExtraMapList.ccbi"}, {false, "CCBSceneShop.ccbi"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.next);
        loadPlayerSave(c.keepFixtureMap);
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneExtraMapList.ccbi", "SceneIn", nullptr);
        ASSERT_TRUE(waitFor([&] { return running<CCBSceneExtraMapList>() != nullptr; }));
        host.advance(0.8f);
        tapMap(running<CCBSceneExtraMapList>());
        SaveQuestInfoData quest;
        ASSERT_TRUE(save()->getQuestInfoData(&quest));
        EXPECT_EQ(quest.quest, 90090101);
        EXPECT_EQ(quest.area, 909);
        EXPECT_EQ(quest.extraInventryId, kMapKey);
        EXPECT_EQ(QuestFriendsHelpSubInfo::getBackScene(), "CCBSceneExtraMapList.ccbi");

        // The helper selection fetches its list; the first helper leads to the departure.
        ASSERT_TRUE(waitFor([&] {
            auto* help = running<CCBSceneQuestFriendsHelp>();
            return help && help->isReady();
        })) << current() << " " << server.command(R"({"cmd": "log"})");
        auto* help = running<CCBSceneQuestFriendsHelp>();
        std::vector<CCBScenePartsButtonFriend*> rows = friendrows::rowsOf(help->getList());
        ASSERT_FALSE(rows.empty());
        help->selectFriendList(rows.front());
        ASSERT_TRUE(waitFor([&] { return help->getHelperPopUp()->isEnabled(); }));
        help->getHelperPopUp()->pressedButtonTop(nullptr, 0);
        ASSERT_TRUE(waitFor([&] { return running<CCBSceneQuestStart>() != nullptr; }));
        host.advance(0.8f);
        CCBSceneQuestStart* start = running<CCBSceneQuestStart>();
        start->pressedQuestStart(nullptr, 0);
        host.advance(0.3f);
        if (!openDialogs(start).empty()) {  // a cleared quest asks about its level limit first
            start->pressedDialogButtonName("correct_level_alert_ok");
        }
        ASSERT_TRUE(waitFor([] { return current() == "CCBSceneQuestMap.ccbi"; }));
        const std::string log = server.command(R"({"cmd": "log"})");
        EXPECT_NE(log.find(R"("mapkeyid":3)"), std::string::npos) << log;
        EXPECT_EQ(log.find("refused"), std::string::npos) << log;

        // Both floors are finished; the last one's result names the map, which leaves the save.
        CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
        host.director()->replaceScene(
            manager->createScene(manager->getSceneFilePath("CCBSceneRunProbe.ccbi"), "SceneIn", nullptr));
        host.tick();
        TestScene* probe = running<TestScene>();
        ASSERT_NE(probe, nullptr);
        probe->onAnswer = [this](const KvHttpResponseData& reply) { answers.push_back(reply); };
        ASSERT_TRUE(finishFloor(probe).get("dungeon_save").is<picojson::object>());
        ASSERT_TRUE(dungeon()->deserialize(answers.back()));
        ASSERT_EQ(server.command(R"({"cmd":"finish","name":"magic_map"})"), "ok finish");  // names its quest
        BattleManager::sharedBattleManager()->setTotalGetGold(50);
        picojson::value result = finishFloor(probe).get("dungeon_result");
        ASSERT_TRUE(result.is<picojson::object>());
        EXPECT_EQ(result.get("mapkeyid").to_str(), "3");
        ASSERT_TRUE(DungeonClearInfo::saveByServerData(&answers.back()));
        ExtraQuestData map;
        EXPECT_FALSE(save()->getExtraQuestData(kMapKey, &map));
        EXPECT_EQ(save()->getExtraQuestDataNum(), c.keepFixtureMap ? 1 : 0);

        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneQuestResult.ccbi", "SceneIn", nullptr);
        ASSERT_TRUE(waitFor([&] { return running<CCBSceneQuestResult>() != nullptr; }));
        int ticks = 0;
        ASSERT_TRUE(waitFor([&] {
            if (auto* result = running<CCBSceneQuestResult>(); result && ++ticks % 4 == 0) {
                if (openDialogs(result).empty()) {
                    result->pressedNext(nullptr, 0);
                } else {
                    result->pressedDialogButtonName("friend_point_ok");  // the helper's friend points
                }
            }
            return current() == c.next;
        })) << current() << " step " << (running<CCBSceneQuestResult>() ? running<CCBSceneQuestResult>()->getStep() : -1);
        DungeonClearInfo::clear();
        dungeon()->reset();
        EventManager::sharedEventManager()->reset();
        FriendHelpList::clear();
        CCBSceneQuestFriendsHelp::m_isLoad = false;
        server.command(R"({"cmd":"ownmap","key":3})");
    }
}

} // namespace
} // namespace ccb_test
