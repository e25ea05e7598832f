// The "load" reply applied by the loading scene, and the route it takes afterwards: tutorial
// steps, login bonus, asset update, a restored dungeon, news, helpers, notices, home.

#include <gtest/gtest.h>

#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "Classes/ccb/LoadingSceneFiles.h"
#include "Classes/ccb/SceneTest.h"
#include "ccb/scene/CCBSceneInformation.h"
#include "ccb/scene/CCBSceneLoading.h"
#include "ccb/scene/CCBScenePopUpInformation.h"
#include "ccb/scene/top/CCBSceneLoginBonus.h"
#include "ccb/scene/top/CCBSceneSupportHistory.h"
#include "ccb/scene/tutorial/CCBSceneTutorialNameInput.h"
#include "common/KvCommon.h"
#include "common/KvSettings.h"
#include "data/BadgeData.h"
#include "data/KvAssetsManager.h"
#include "data/KvSaveDataManager.h"
#include "engine/base/CCArray.h"
#include "engine/platform/CCUserDefault.h"
#include "map/PlayingDungeonManager.h"
#include "shell/ShellBridge.h"
#include "support/TestFloorFile.h"
#include "support/TestZip.h"

namespace ccb_test {
namespace {

using namespace engine;

// A save tree at a tutorial step, with a team in slot 0 and the given quests and first-run states.
std::string saveData(int step, const std::string& quests = "{}", int gacha = 1, int powerUp = 1)
{
    return R"({"player": {"usrId": 10001, "name": "Rowan", "teamSlot": 0, "stamina": 5, "staminaMax": 10,
               "tutorial": )" +
           std::to_string(step) + R"(, "first_gacha_state": )" + std::to_string(gacha) +
           R"(, "first_powerup": )" + std::to_string(powerUp) + R"(},
             "team": {"0000": {"leader": 3, "member1": 4, "member2": 5, "member3": -1, "member4": -1}},
             "quests": )" +
           quests + "}";
}

const char* const kFloor = R"({"room": {"1": {"imageID": 11, "eventID": 0, "movable": 5, "state": 1}}})";
const char* const kDungeon = R"({"dungeon_save": {"floor": {"next_floor_id": 2, "quest_id": 101, "area_id": 5,
                                   "variation_id": 7, "room": {}}}, "session_key": "k1"})";

class RoutingTest : public SceneTest {
protected:
    RoutingTest()
    {
        KvSettings::set(KvSetting::ExitNumberScramble, int64_t{3001});
        dungeon()->reset();
        clearAfterLoadState();
        writeLoadingScene(res);
        http->answer("tool/resource", FakeHttpAnswer::respond(masterBody("{}")).header("result_code: 1"));
        http->answer("update/user_info", FakeHttpAnswer::respond(R"({"result_code": 1})"));
    }
    ~RoutingTest() override { dungeon()->reset(); }
    static PlayingDungeonManager* dungeon() { return PlayingDungeonManager::sharedPlayingDungeonManager(); }

    // Runs a loading scene whose "load" is answered with the reply's members.
    CCBSceneLoading* load(const std::string& members)
    {
        http->answer("load", FakeHttpAnswer::respond(R"({"result_code": 1, "resource": 0, )" + members + "}"));
        http->clearSent();
        if (host.director()->getRunningScene()) {
            host.director()->end();
            host.tick();
        }
        CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
        host.runScene(manager->createScene(manager->getSceneFilePath("CCBSceneLoading.ccbi"), nullptr, nullptr));
        scene = dynamic_cast<CCBSceneLoading*>(host.director()->getRunningScene()->getChildren()->objectAtIndex(0));
        for (int i = 0; i < 60 && sentCount("load") == 0; ++i) {
            http.deliver();
            host.tick();
        }
        for (int i = 0; i < 10; ++i) {
            http.deliver();
            host.tick();
        }
        return scene;
    }
    size_t sentCount(const std::string& path) const
    {
        size_t n = 0;
        for (const FakeHttpSent& sent : const_cast<RoutingTest*>(this)->http->sent()) {
            n += FakeHttpTransport::pathMatches(sent.url, path);
        }
        return n;
    }
    bool outPlaying() const
    {
        auto* animation = scene->getAnimationManager();
        const char* name = animation ? animation->getRunningSequenceName() : nullptr;
        return name && std::string(name) == "SceneOut";
    }
    std::vector<std::string> dialogButtons() const
    {
        std::vector<DialogObj*> dialogs = openDialogs(scene);
        return dialogs.empty() ? std::vector<std::string>() : buttonNames(dialogs.back());
    }

    CCBSceneLoading* scene = nullptr;
};

TEST_F(RoutingTest, TutorialStepsChooseTheirScenes)
{
    const std::string firstQuest = R"({"10010101": {"state": 2}})";
    const std::string powerUpQuest = R"({"10010301": {"state": 2}})";
    const struct {
        const char* what;
        std::string save;
        const char* next;
    } cases[] = {
        {"step 0", saveData(0), "CCBSceneTutorialNameInput.ccbi"},
        {"step 10", saveData(10), "CCBSceneTutorialIntro.ccbi"},
        {"step 20", saveData(20), "CCBSceneTutorialQuest.ccbi"},
        {"step 40", saveData(40), "CCBSceneTutorialQuest.ccbi"},
        {"step 11", saveData(11), "CCBSceneTutorialMyPage.ccbi"},
        {"step 30", saveData(30), "CCBSceneTutorialMyPage.ccbi"},
        {"step 31", saveData(31), "CCBSceneTutorialMyPage.ccbi"},
        {"step 45", saveData(45), "CCBSceneTutorialMyPage.ccbi"},
        {"step 70", saveData(70), "CCBSceneTutorialMyPage.ccbi"},
        {"step 75", saveData(75), "CCBSceneTutorialMyPage.ccbi"},
        {"both quests cleared, no first-run keys",
         R"({"player": {"usrId": 10001, "name": "Rowan", "teamSlot": 0, "tutorial": 100},
             "quests": {"10010101": {"state": 2}, "10010301": {"state": 2}}})",
         "CCBSceneMyPage.ccbi"},
        {"step 50, nothing cleared", saveData(50), "CCBSceneMyPage.ccbi"},
        {"first quest cleared, gacha 20", saveData(100, firstQuest, 20), "CCBSceneTutorialGacha.ccbi"},
        {"first quest cleared, gacha 30", saveData(100, firstQuest, 30), "CCBSceneTutorialExtraMapList.ccbi"},
        {"first quest cleared, gacha 50", saveData(100, firstQuest, 50), "CCBSceneMyPage.ccbi"},
        {"power-up quest cleared, power-up 30", saveData(100, powerUpQuest, 1, 30), "CCBSceneTutorialMonster.ccbi"},
        {"power-up quest cleared, power-up 35", saveData(100, powerUpQuest, 1, 35), "CCBSceneMyPage.ccbi"},
        {"step 100", saveData(100), "CCBSceneMyPage.ccbi"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        load(R"("savedata": )" + c.save);
        EXPECT_EQ(scene->getNextSceneName(), c.next);
        EXPECT_TRUE(outPlaying());
    }
    KvSaveDataManager* data = KvSaveDataManager::sharedSaveDataManager();
    load(R"("savedata": )" + saveData(10));
    EXPECT_EQ(CCBSceneTutorialNameInput::m_userName, "Rowan");
    // Steps 20 and 40 set the team of the current slot.
    for (int step : {20, 40}) {
        load(R"("savedata": )" + saveData(step));
        SaveTeamData team;
        ASSERT_TRUE(data->getTeamDataFromSlotId(0, &team));
        EXPECT_EQ(team.leader, 0);
        EXPECT_EQ(team.member1, step == 40 ? 1 : -1);
        EXPECT_EQ(team.member2, -1);
    }
    load(R"("savedata": )" + saveData(100, powerUpQuest, 1, 0));
    SaveQuestInfoData info;
    ASSERT_TRUE(data->getQuestInfoData(&info));
    EXPECT_EQ(info.area, 1);
    EXPECT_EQ(info.quest, 10010301);
    EXPECT_TRUE(info.isFirstAreaComplete);
    EXPECT_EQ(info.extraInventryId, -1);
}

TEST_F(RoutingTest, StepTwentyWithARestoredDungeonKeepsTheTeam)
{
    host.writable().write(testing_support::floorFileName(5, 7), testing_support::floorFile(kFloor));
    load(R"("savedata": )" + saveData(20) + R"(, "temporarysavedata": )" + kDungeon);
    ASSERT_TRUE(dungeon()->isStartUpDungeon());
    EXPECT_EQ(scene->getNextSceneName(), "CCBSceneTutorialQuestMap.ccbi");
    SaveTeamData team;
    ASSERT_TRUE(KvSaveDataManager::sharedSaveDataManager()->getTeamDataFromSlotId(0, &team));
    EXPECT_EQ(team.leader, 3);
}

TEST_F(RoutingTest, StepTwentyFiveWaitsForItsRequest)
{
    http->hold(true);
    http->answer("load", FakeHttpAnswer::respond(R"({"result_code": 1, "savedata": )" + saveData(25) + "}"));
    CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
    host.runScene(manager->createScene(manager->getSceneFilePath("CCBSceneLoading.ccbi"), nullptr, nullptr));
    scene = dynamic_cast<CCBSceneLoading*>(host.director()->getRunningScene()->getChildren()->objectAtIndex(0));
    for (int i = 0; i < 90 && sentCount("update/user_info") == 0; ++i) {
        if (http->pending() > 0) {
            http->release(0);
        }
        http.deliver();
        host.tick();
    }
    ASSERT_EQ(sentCount("update/user_info"), 1u);
    EXPECT_NE(http->lastSent("update/user_info")->body.find(R"("player":{"tutorial":30})"), std::string::npos);
    EXPECT_TRUE(scene->isStep25RequestPending());
    host.advance(0.5f);
    EXPECT_FALSE(outPlaying()) << "no out timeline before the reply";
    http->releaseAll();
    for (int i = 0; i < 5; ++i) {
        http.deliver();
        host.tick();
    }
    EXPECT_EQ(scene->getTutorialStep(), 30);
    EXPECT_EQ(scene->getNextSceneName(), "CCBSceneTutorialMyPage.ccbi");
    EXPECT_TRUE(outPlaying());
}

TEST_F(RoutingTest, FromStepHundredTheBonusThenAssetsThenNotices)
{
    // A login bonus to show: its scene, and no pack chosen here.
    KvAssetsManager::setPackId(7);
    load(R"("savedata": )" + saveData(100) + R"(, "loginbonus": {"rush": {"monster2_id": 9}})");
    EXPECT_EQ(scene->getNextSceneName(), "CCBSceneLoginBonus.ccbi");
    EXPECT_EQ(KvAssetsManager::getPackId(), 7);
    CCBSceneLoginBonus::m_loginBonusData.clear();  // a reply without "loginbonus" keeps the last one

    // The server's resource version above the stored one: the asset-update dialog, no out timeline.
    KvCommon::setResourceVersion(0);
    KvCommon::flushResourceVersion();
    http->answer("load", FakeHttpAnswer::respond(R"({"result_code": 1, "resource": 1, "savedata": )" +
                                                 saveData(100) + "}"));
    host.director()->end();
    host.tick();
    CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
    host.runScene(manager->createScene(manager->getSceneFilePath("CCBSceneLoading.ccbi"), nullptr, nullptr));
    scene = dynamic_cast<CCBSceneLoading*>(host.director()->getRunningScene()->getChildren()->objectAtIndex(0));
    for (int i = 0; i < 70; ++i) {
        http.deliver();
        host.tick();
    }
    settle();
    EXPECT_EQ(KvAssetsManager::getPackId(), 1);
    EXPECT_EQ(dialogButtons(), std::vector<std::string>{"assets_update_ok"});
    EXPECT_FALSE(outPlaying());
    KvCommon::m_workResourceVersion = 0;

    const struct {
        const char* what;
        std::string members;
        const char* next;
        const char* returnFile;  // the news page's return file, when it goes there
    } cases[] = {
        {"news", R"("information": {"text": "<p>", "dl": "pkg1", "announce_id": 5})", "CCBSceneInformation.ccbi",
         "CCBSceneMyPage.ccbi"},
        {"news and mail", R"("information": {"announce_id": 5}, "getnewcount": {"newmail_count": 1})",
         "CCBSceneInformation.ccbi", "CCBScenePopUpInformation.ccbi"},
        {"news already seen", R"("information": {"announce_id": 4})", "CCBSceneMyPage.ccbi", ""},
        {"helpers and mail", R"("helpcount": {"friend": 1}, "getnewcount": {"newmail_count": 1})",
         "CCBSceneSupportHistory.ccbi", ""},
        {"an attention with a text only", R"("attention": {"text": "Read me"})", "CCBScenePopUpInformation.ccbi", ""},
        {"nothing", "", "CCBSceneMyPage.ccbi", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CCBSceneInformation::m_bBootInformation = false;
        CCBSceneInformation::m_returnSceneFile.clear();
        CCBScenePopUpInformation::parseGetNewCount({}, 0);
        CCBScenePopUpInformation::parseHelpCount({});
        CCBScenePopUpInformation::parseAttention({});
        // The news page, once shown, stores the item as seen.
        CCBSceneInformation::setViewTag(4);
        load(R"("savedata": )" + saveData(100) + (c.members.empty() ? "" : ", " + c.members));
        EXPECT_EQ(scene->getNextSceneName(), c.next);
        EXPECT_EQ(CCBSceneInformation::m_returnSceneFile, c.returnFile);
    }
}

TEST_F(RoutingTest, ARestoredDungeonByItsLocalStatus)
{
    host.writable().write(testing_support::floorFileName(5, 7), testing_support::floorFile(kFloor));
    const struct {
        int status;
        int gacha;
        bool inBattle;
        const char* next;      // "" : the restart dialog
        const char* button;
    } cases[] = {
        {1, 1, false, "CCBSceneQuestMap.ccbi", ""},
        {1, 40, false, "CCBSceneTutorialQuestMap.ccbi", ""},
        {2, 1, false, "", "restart_ok"},
        {3, 1, true, "", "restart_continue_ok"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        load(R"("savedata": )" + saveData(100, "{}", c.gacha) + R"(, "temporarysavedata": )" + kDungeon);
        ASSERT_TRUE(dungeon()->isStartUpDungeon());
        if (c.status != 1) {
            // The local record decides; the routing runs again on what it finds.
            dungeon()->setLocalSaveDataStatus(c.status);
            dungeon()->setStartUpBattle(c.inBattle);
            scene->changeScene();
            settle();
            ASSERT_EQ(dialogButtons(), std::vector<std::string>{c.button});
            pressButton(openDialogs(scene).back(), c.button);
            EXPECT_EQ(scene->getNextSceneName(), "CCBSceneQuestMap.ccbi");
        } else {
            EXPECT_EQ(scene->getNextSceneName(), c.next);
        }
        EXPECT_TRUE(outPlaying());
    }
}

TEST_F(RoutingTest, TheReplyFillsTheNoticeCountsAndTheHelpTotal)
{
    KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData().friendcount = 25;
    std::remove(host.writable().file("002.bin").c_str());
    CCUserDefault::sharedUserDefault()->setStringForKey("SHORTAGE_FILE", "name_only.png");
    load(R"("savedata": )" + saveData(100) + R"(, "helpcount": {"friend": 3, "other": 2, "getpt": 40, "friendpt": 900},
         "getnewcount": {"newmail_count": 2, "newfriend_count": 1},
         "called_history": {"b": {"name": "Bo", "lv": 3}, "a": {"name": "Al", "lv": 9}},
         "viewResistance": 1)");
    EXPECT_EQ(KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData().friendcount, 30);
    EXPECT_EQ(shell::ShellBridge::textsPassedTo("Quorvath", "unlockAchievement"), std::vector<std::string>{"no_91"});
    EXPECT_EQ(BadgeData::getNewMailCount(), 2);
    EXPECT_EQ(BadgeData::getNewFriendsCount(), 1);
    EXPECT_EQ(CCBScenePopUpInformation::m_nFriendPoint, 900);
    ASSERT_NE(CCBSceneSupportHistory::getSupportUserList(), nullptr);
    ASSERT_EQ(CCBSceneSupportHistory::getSupportUserList()->count(), 2u);
    EXPECT_FALSE(scene->isMissingFile()) << "a bare file name";
    EXPECT_EQ(CCUserDefault::sharedUserDefault()->getStringForKey("SHORTAGE_FILE", "x"), "");
    EXPECT_EQ(scene->getNextSceneName(), "CCBSceneSupportHistory.ccbi");

    // A missing file with a folder part: the file-corrupted dialog instead of a route.
    CCUserDefault::sharedUserDefault()->setStringForKey("SHORTAGE_FILE", "pack1/monster.png");
    load(R"("savedata": )" + saveData(100));
    EXPECT_TRUE(scene->isMissingFile());
    settle();
    EXPECT_EQ(dialogButtons(), std::vector<std::string>{"assets_update_ok"});
    EXPECT_FALSE(outPlaying());
}

TEST_F(RoutingTest, NoticeCountsAndChecks)
{
    // The server's count plus the unread local mails.
    CCBScenePopUpInformation::parseGetNewCount(picojson::object{{"newmail_count", picojson::value(0.0)}}, 2);
    EXPECT_EQ(CCBScenePopUpInformation::m_nNewMailCount, 2);
    EXPECT_TRUE(CCBScenePopUpInformation::checkUpdate());
    CCBScenePopUpInformation::parseGetNewCount({}, 0);
    EXPECT_FALSE(CCBScenePopUpInformation::checkUpdate());
    CCBScenePopUpInformation::parseAttention(picojson::object{{"text", picojson::value("Read me")}});
    EXPECT_TRUE(CCBScenePopUpInformation::checkAttentionUpdate()) << "a text without a title";
    CCBScenePopUpInformation::parseAttention({});
    EXPECT_FALSE(CCBScenePopUpInformation::checkAttentionUpdate());
    CCBScenePopUpInformation::parseHelpCount(picojson::object{{"other", picojson::value(1.9)}});
    EXPECT_EQ(CCBScenePopUpInformation::m_nOtherCount, 1);
    EXPECT_TRUE(CCBScenePopUpInformation::checkHelpUpdate());
}

TEST_F(RoutingTest, TheNewsPackageAndItsTag)
{
    const std::string zip = host.writable().file("news.zip");
    ASSERT_TRUE(testing_support::writeZip(zip, {{"info/", ""}, {"info/index.css", "p{}"}}));
    std::ifstream in(zip, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto data = reinterpret_cast<const unsigned char*>(bytes.data());

    EXPECT_TRUE(CCBSceneInformation::checkVersion("pkg1")) << "nothing installed";
    CCBSceneInformation::m_baseUrlKey = "pkg1";
    ASSERT_TRUE(CCBSceneInformation::writeResourceFile(data, static_cast<unsigned>(bytes.size())));
    EXPECT_TRUE(std::filesystem::exists(host.writable().file("info/index.css")));
    EXPECT_FALSE(std::filesystem::exists(host.writable().file("info.tmp")));
    EXPECT_FALSE(CCBSceneInformation::checkVersion("pkg1"));
    EXPECT_TRUE(CCBSceneInformation::checkVersion("pkg2"));

    // A package that does not unpack: the old folder is gone, the tag kept, a download due.
    CCBSceneInformation::m_baseUrlKey = "pkg2";
    EXPECT_FALSE(CCBSceneInformation::writeResourceFile(data, 10));
    EXPECT_FALSE(std::filesystem::exists(host.writable().file("info/index.css")));
    EXPECT_TRUE(CCBSceneInformation::checkVersion("pkg1"));
    EXPECT_FALSE(CCBSceneInformation::writeResourceFile(data, 0));

    CCBSceneInformation::setViewTag(12);
    EXPECT_EQ(CCBSceneInformation::getViewTag(), 12);
    CCBSceneInformation::clearViewTag();
    EXPECT_EQ(CCBSceneInformation::getViewTag(), -1);
}

} // namespace
} // namespace ccb_test
