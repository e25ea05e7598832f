// The battle history scene: the request of each history mode and where back leads, the
// no-record dialog, result code 35 without the friend-search error, the asset and force-key
// checks, the back key while the request is out, a single scene-out, and the dormant replay road.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/PvpHistoryFiles.h"
#include "Classes/ccb/SceneTest.h"
#include "battle/pvp/PvpReplayInfoManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/pvp/CCBScenePvpHistorySelect.h"
#include "ccb/scene/top/CCBSceneAssetsDownload.h"
#include "common/KvCommon.h"
#include "data/FriendHelpList.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCScene.h"
#include "engine/labels/CCLabelBMFont.h"

namespace ccb_test {
namespace {

using namespace engine;
using History = CCBScenePvpHistorySelect;

constexpr int kSelf = 12345;

std::string record(int id, int kind, int attacker, int defender)
{
    const auto side = [](const char* prefix, int user) {
        const std::string p = prefix;
        return "\"" + p + "_id\": " + std::to_string(user) + ", \"" + p + "_name\": \"U" + std::to_string(user) +
               "\", \"" + p + "_rank\": 5, \"" + p + "_pvprank\": 2, \"" + p + "_serialid\": 100000001, \"" + p +
               "_mon_level\": 9";
    };
    return "{\"battle_id\": " + std::to_string(id) + ", \"battle_kind\": " + std::to_string(kind * 100) + ", " +
           side("attacker", attacker) + ", " + side("defender", defender) + ", \"winner_id\": " +
           std::to_string(attacker) + ", \"create_time\": 1700000000}";
}

std::string listReply(const std::vector<std::string>& records)
{
    std::string body = "{\"result_code\": 1, \"pvp_battle\": [";
    for (size_t i = 0; i < records.size(); ++i) {
        body += (i ? ", " : "") + records[i];
    }
    return body + "]}";
}

class PvpHistorySelectTest : public SceneTest {
protected:
    PvpHistorySelectTest()
    {
        writeHistoryRowFiles(res);
        writeSceneFile(std::string("interface/scene/") + History::kFile, "CCBScenePvpHistorySelect",
                       [](SceneFileWriter& file) {
                           for (const char* name : {"SceneDataLoad", "SceneIn", "SceneIdle", "SceneOut", "SceneOutQuest"}) {
                               file.addSequence(name, 0.2f);
                           }
                           file.root().add(
                               SceneNode("CCBScenePartsFooter").member(kSceneTargetDocumentRoot, "_ccbFooter"));
                           file.root().add(
                               SceneNode("CCBScenePartsCaption").member(kSceneTargetDocumentRoot, "_ccbCaption"));
                           file.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, "_ccbLabelHaveCnt"));
                           file.root().add(SceneNode("CCBScenePartsListScrollView")
                                               .member(kSceneTargetDocumentRoot, "m_ccbScrollView")
                                               .set("contentSize", SceneValue::size(320, 275))
                                               .set("container", SceneValue::ccbFile(
                                                                     "interface/sceneparts/CCBScenePartsListPvpHistoryList.ccb")));
                       });
        for (const char* next : {"pvp/CCBScenePvpRealTimeBattleMenu.ccbi", "pvp/CCBScenePvpFreeBattleMenu.ccbi",
                                 "pvp/CCBScenePvpDailyBattleMenu.ccbi", History::kPvpTop, History::kVersusIntro}) {
            writeScene(next);
        }
        loadMonsters(testing_support::slimeJson());
        loadSave(R"({"player": {"usrId": 12345, "tutorial": 100, "friendMax": 30}})");
        KvCommon::setServerClock(1700000600);
        pvp = PvpSetupManager::createInstance();
        History::forceKeyManager().setVersion("0");
    }
    ~PvpHistorySelectTest() override
    {
        History::forceKeyManager().setVersion("0");
        PvpSetupManager::deleteInstance();
        PvpReplayInfoManager::deleteInstance();
        FriendHelpList::guestList.clear();
        CCBSceneAssetsDownload::purgeSharedKvAssetsManager();
        KvCommon::setResourceVersion(0);
    }
    History* current() const
    {
        CCScene* running = host.director()->getRunningScene();
        return running && running->getChildrenCount()
                   ? dynamic_cast<History*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                   : nullptr;
    }
    // Opened with the mode (none when negative), the reply answering the record list.
    History* open(int mode, const std::string& reply, float seconds = 1.f)
    {
        http->answer("pvp/battle/getRecordList", FakeHttpAnswer::respond(reply));
        CCBSceneManager::sharedCCBSceneManager()->openScene(History::kFile, "SceneIn",
                                                            mode < 0 ? nullptr : CCInteger::create(mode));
        host.tick();
        host.advance(seconds);
        return current();
    }
    // Mode 4 with one record, a battle selected for the replay and back pressed.
    History* openWithReplayArmed()
    {
        History* scene = open(4, listReply({record(3, 4, kSelf, 9)}));
        if (scene) {
            scene->selectBattle({77, 100000001, 12, 100000001, 14});
            scene->pressedBack(nullptr, 0);
            host.advance(0.5f);
        }
        return scene;
    }
    static std::string shownScene() { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }
    std::string lastBody(const std::string& path)
    {
        std::string body;
        for (const FakeHttpSent& sent : http->sent()) {
            if (FakeHttpTransport::pathMatches(sent.url, path)) {
                body = sent.body;
            }
        }
        return body;
    }
    size_t sentTo(const std::string& path)
    {
        size_t n = 0;
        for (const FakeHttpSent& sent : http->sent()) {
            n += FakeHttpTransport::pathMatches(sent.url, path) ? 1 : 0;
        }
        return n;
    }

    PvpSetupManager* pvp = nullptr;
};

TEST_F(PvpHistorySelectTest, EachModeAsksForItsKindsListsThemAndBackLeadsToItsMenu)
{
    struct Case {
        int mode;
        const char* kinds;
        int listed;  // of the reply's records of kinds 1, 2, 4, 6, 10
        const char* back;
    };
    const Case cases[] = {
        {1, "[1,10,11]", 2, "pvp/CCBScenePvpRealTimeBattleMenu.ccbi"},
        {4, "[2,4,3]", 2, "pvp/CCBScenePvpFreeBattleMenu.ccbi"},
        {6, "[6]", 1, "pvp/CCBScenePvpDailyBattleMenu.ccbi"},
    };
    FriendHelpList::guestList.resize(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        http->clearSent();
        History* scene = open(c.mode, listReply({record(1, 1, kSelf, 9), record(2, 2, kSelf, 9), record(3, 4, 9, kSelf),
                                                 record(4, 6, kSelf, 9), record(5, 10, kSelf, 9)}));
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(pvp->historyKind, c.mode);
        EXPECT_NE(lastBody("pvp/battle/getRecordList").find(std::string("\"battle_kind_list\":") + c.kinds),
                  std::string::npos)
            << lastBody("pvp/battle/getRecordList");
        ASSERT_NE(scene->getList(), nullptr);
        EXPECT_EQ(scene->getList()->getButtonNum(), c.listed);
        EXPECT_TRUE(scene->isListShown());
        EXPECT_STREQ(scene->getCountLabel()->getString(), "3 / 30");
        EXPECT_EQ(scene->getNoRecordDialog(), nullptr);
        sounds.clear();
        scene->keyBackClicked();
        scene->keyBackClicked();
        EXPECT_EQ(sounds, (std::vector<std::string>{"se_00003", "se_00003"}));
        host.advance(0.5f);
        EXPECT_EQ(shownScene(), c.back) << "two quick backs leave once";
    }
}

TEST_F(PvpHistorySelectTest, NoRecordOfTheModesKindsShowsTheNoRecordDialogAfterTheIdleTimeline)
{
    const std::string others = listReply({record(1, 6, kSelf, 9), record(0, 4, kSelf, 9)});
    History* scene = open(4, others, 0.3f);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getNoRecordDialog(), nullptr) << "not before the idle timeline ends";
    host.advance(0.5f);
    ASSERT_NE(scene->getNoRecordDialog(), nullptr);
    EXPECT_EQ(itemText(scene->getNoRecordDialog(), "info_2"), "CCBSCENEPVPHISTORYSELECT_2109_0_135");
    scene->keyBackClicked();
    host.advance(0.5f);
    EXPECT_EQ(shownScene(), "pvp/CCBScenePvpFreeBattleMenu.ccbi") << "the back key answers the dialog";
}

TEST_F(PvpHistorySelectTest, ResultCode35ShowsTheNoRecordDialogWithoutTheErrorDialog)
{
    for (const char* reply : {R"({"result_code": 35})", R"({"result_code": 1, "pvp_battle": []})"}) {
        SCOPED_TRACE(reply);
        History* scene = open(6, reply);
        ASSERT_NE(scene, nullptr);
        ASSERT_NE(scene->getNoRecordDialog(), nullptr);
        EXPECT_TRUE(scene->getNoRecordDialog()->isOpen());
        EXPECT_EQ(openDialogs(scene).size(), 1u) << "no error dialog";
        EXPECT_FALSE(scene->isConnectionErrorDialogOpen());
        scene->pressedDialogButtonName("no_record_ok");
        host.advance(0.5f);
        EXPECT_EQ(shownScene(), "pvp/CCBScenePvpDailyBattleMenu.ccbi");
    }
}

TEST_F(PvpHistorySelectTest, WithoutAMenuOfTheModeBackOnlySoundsAndTheDialogClosesInPlace)
{
    for (const int mode : {9, -1}) {
        SCOPED_TRACE(mode);
        History* scene = open(mode, R"({"result_code": 35})");
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->getHistoryMode(), mode < 0 ? 0 : mode);
        ASSERT_NE(scene->getNoRecordDialog(), nullptr);
        EXPECT_EQ(itemText(scene->getNoRecordDialog(), "info_2"), "") << "no second line";
        scene->pressedDialogButtonName("no_record_ok");
        EXPECT_EQ(scene->getNoRecordDialog(), nullptr);
        sounds.clear();
        scene->pressedBack(nullptr, 0);
        EXPECT_EQ(sounds, std::vector<std::string>{"se_00003"});
        host.advance(0.5f);
        EXPECT_EQ(shownScene(), History::kFile);
    }
}

TEST_F(PvpHistorySelectTest, AChangedForceKeyTakesOverBeforeTheList)
{
    // A stored key file first, then a different built-in version.
    History::forceKeyManager().setVersion("20240101");
    History::forceKeyManager().checkForceKey(0);
    History::forceKeyManager().setVersion("20250101");
    History* scene = open(4, listReply({record(3, 4, kSelf, 9)}));
    ASSERT_NE(scene, nullptr);
    ASSERT_FALSE(openDialogs(scene).empty());
    EXPECT_EQ(buttonNames(openDialogs(scene).back()), std::vector<std::string>{"force_key_ok"});
    EXPECT_FALSE(scene->isListShown());
}

TEST_F(PvpHistorySelectTest, NewAssetsOpenTheAssetUpdateDialogBeforeTheList)
{
    // A stored resource version older than the reply's, with a file of the first pack.
    KvCommon::setResourceVersion(1);
    ASSERT_TRUE(KvCommon::flushResourceVersion());
    History* scene = open(4, R"({"result_code": 1, "resource": 5, "assetsList": {"files": [{"tag": "pack_b",
                                 "version": 2, "file": "pack_b_%03d.zip", "size": 10, "pack": 1}], "metadata": {}},
                                 "pvp_battle": [)" + record(3, 4, kSelf, 9) + "]}");
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(openDialogs(scene).size(), 1u);
    EXPECT_EQ(buttonNames(openDialogs(scene).back()), std::vector<std::string>{"assets_update_ok"});
    EXPECT_FALSE(scene->isListShown());
    EXPECT_EQ(scene->getList()->getButtonNum(), 0);
}

TEST_F(PvpHistorySelectTest, AReplacedSceneReleasesItsOpenDialogs)
{
    History* scene = openWithReplayArmed();
    ASSERT_NE(scene, nullptr);
    DialogObj* versus = scene->getVersusDialog();
    ASSERT_NE(versus, nullptr);
    versus->retain();

    scene = open(6, R"({"result_code": 35})");
    ASSERT_NE(scene, nullptr);
    DialogObj* noRecord = scene->getNoRecordDialog();
    ASSERT_NE(noRecord, nullptr);
    noRecord->retain();
    CCBSceneManager::sharedCCBSceneManager()->openScene(History::kPvpTop, "SceneIn", nullptr);
    host.tick();
    host.advance(0.5f);
    EXPECT_EQ(versus->retainCount(), 1u) << "only the test's reference is left";
    EXPECT_EQ(noRecord->retainCount(), 1u);
    versus->release();
    noRecord->release();
}

TEST_F(PvpHistorySelectTest, TheBackKeyDuringTheRequestDoesNothing)
{
    http->answer("pvp/battle/getRecordList", FakeHttpAnswer::respond(R"({"result_code": 35})").after(100.0));
    CCBSceneManager::sharedCCBSceneManager()->openScene(History::kFile, "SceneIn", CCInteger::create(4));
    host.tick();
    host.advance(0.5f);
    History* scene = current();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(sentTo("pvp/battle/getRecordList"), 1u);
    sounds.clear();
    scene->keyBackClicked();
    host.advance(0.5f);
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(shownScene(), History::kFile);
}

TEST_F(PvpHistorySelectTest, TheReplayRoadOnceArmedShowsTheVersusDialogAndOpensTheIntro)
{
    History* scene = openWithReplayArmed();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(shownScene(), History::kFile) << "the versus dialog instead of the next scene";
    ASSERT_NE(scene->getVersusDialog(), nullptr);
    EXPECT_EQ(buttonNames(scene->getVersusDialog()), (std::vector<std::string>{"confirm_no", "confirm_yes"}));

    http->answer("pvp/battle/getRecord", FakeHttpAnswer::respond(R"({"result_code": 1, "pvp_action_log": []})"));
    scene->pressedDialogButtonName("confirm_yes");
    host.advance(0.5f);
    EXPECT_NE(lastBody("pvp/battle/getRecord").find("\"pvp_battle_history\":{\"battle_id\":77}"), std::string::npos)
        << lastBody("pvp/battle/getRecord");
    EXPECT_NE(PvpReplayInfoManager::getInstance(), nullptr);
    EXPECT_EQ(shownScene(), History::kVersusIntro);
    CCScene* running = host.director()->getRunningScene();
    auto* intro = dynamic_cast<CCBSceneLayer*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)));
    ASSERT_NE(intro, nullptr);
    auto* mode = dynamic_cast<CCInteger*>(intro->getSceneParameter());
    ASSERT_NE(mode, nullptr);
    EXPECT_EQ(mode->getValue(), 4);
}

} // namespace
} // namespace ccb_test
