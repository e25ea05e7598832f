// The area quest check: names and condition texts, the tutorial step 40 lock, the page saved
// as the team slot on every exit, the guest's status page, and the step-animation report with
// its resend from the error dialog.

#include <gtest/gtest.h>

#include "Classes/ccb/SceneServerTest.h"
#include "ccb/scene/CCBSceneQuestStartCheck.h"
#include "ccb/sceneparts/CCBScenePartsQuestPanel.h"
#include "data/AreaStepAnime.h"
#include "data/DungeonSelect.h"
#include "data/SavePlayerData.h"
#include "engine/base/CCDictionary.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/platform/CCFileUtils.h"
#include "sprite/ThumbnailSprite.h"

namespace ccb_test {
namespace {

using namespace engine;

class QuestStartCheckTest : public SceneTest {
protected:
    QuestStartCheckTest()
    {
        AreaStepAnime::clear();
        DungeonSelect::questId = "SQ4001";
        DungeonSelect::areaId = "SA4001";
        writeSceneFile("interface/scene/CCBSceneQuestStartCheck.ccbi", "CCBSceneQuestStartCheck", [](SceneFileWriter& file) {
            for (const char* name : {"SceneIn", "SceneOut", "SceneToStatus"}) {
                file.addSequence(name, 0.2f);
            }
            file.addSequence("SceneIdle", 1.f);
            file.chain("SceneIn", "SceneIdle");
            file.root().add(SceneNode("CCBScenePartsFooter").member(kSceneTargetDocumentRoot, "_ccbFooter"));
            for (const char* name : {"_ccbLabelQuestName", "_ccbLabelAreaName", "_ccbLabelConditions"}) {
                file.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, name));
            }
            for (const char* name : {"_ccbNodePanel", "m_ccbDeckNode", "m_ccbNodeTutorialArrow1"}) {
                file.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, name));
            }
            for (const char* name : {"m_ccbBackButton", "m_ccbButtonChallenge"}) {
                file.root().add(SceneNode("CCControlButton")
                                    .member(kSceneTargetDocumentRoot, name)
                                    .set("preferedSize", SceneValue::size(80, 40)));
            }
            for (const char* name : {"m_ccbAreaBg", "_ccbSpriteAreaAdv", "_ccbSpritePageOn1", "_ccbSpritePageOn2",
                                     "_ccbSpritePageOn3", "_ccbSpritePageOn4", "_ccbSpritePageOn5"}) {
                file.root().add(SceneNode("CCSprite").member(kSceneTargetDocumentRoot, name));
            }
        });
        writeSceneFile(CCBScenePartsQuestPanel::kFile, "CCBScenePartsQuestPanel", [](SceneFileWriter& file) {
            for (const char* name : {"_ccbNodeLeaderPos", "_ccbNodeMember1Pos", "_ccbNodeMember2Pos",
                                     "_ccbNodeMember3Pos", "_ccbNodeMember4Pos", "_ccbNodeGuestPos"}) {
                file.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, name));
            }
        });
        writeSceneFile("interface/obj/CCBTutorialFingerArrowObj.ccbi", "CCNode", nullptr);
        for (const char* next : {"CCBSceneQuestFriendHelp.ccbi", "CCBSceneQuestStartAreaStory.ccbi",
                                 "CCBSceneStatus.ccbi", "CCBSceneQuest.ccbi"}) {
            writeScene(next);
        }
    }
    ~QuestStartCheckTest() override
    {
        AreaStepAnime::clear();
        DungeonSelect::questId.clear();
        DungeonSelect::areaId.clear();
    }
    void loadPlayer(int tutorial, int teamSlot)
    {
        loadSave("{\"player\": {\"usrId\": 1, \"tutorial\": " + std::to_string(tutorial) +
                 ", \"teamSlot\": " + std::to_string(teamSlot) +
                 "}, \"monster\": {\"0001\": {\"serialid\": 100000001, \"lv\": 3}},"
                 " \"team\": {\"0000\": {\"leader\": 1, \"member1\": -1, \"member2\": -1, \"member3\": -1,"
                 " \"member4\": -1}}}");
    }
    void loadAreas(const std::string& conditions)
    {
        loadMonsters(testing_support::slimeJson(), ", \"scenario\": {\"special_quest_data\": {\"SQ4001\": {\"name\": \"Trial\"}},"
                   " \"special_area_data\": {\"SA4001\": {\"name\": \"Tower\", \"conditions_text\": \"" + conditions +
                   "\"}}, \"quest_data\": {\"10010101\": {\"name\": \"Meadow walk\"}},"
                   " \"area_data\": {\"1001\": {\"name\": \"Meadow\"}}}");
    }
    // Opens the check and lets it reach its idle pages.
    CCBSceneQuestStartCheck* open()
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneQuestStartCheck.ccbi", "SceneIn", nullptr);
        host.tick();
        host.advance(1.4f);
        CCScene* running = host.director()->getRunningScene();
        return running ? dynamic_cast<CCBSceneQuestStartCheck*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                       : nullptr;
    }
    int savedTeamSlot()
    {
        SavePlayerData player;
        save()->getPlayerData(&player);
        return player.teamSlot;
    }
    static std::string shownScene() { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }
};

TEST_F(QuestStartCheckTest, NamesAndConditionTextsOfSpecialAndNormalAreas)
{
    struct Case {
        const char* quest;
        const char* area;
        const char* conditions;
        const char* questName;
        const char* areaName;
        const char* shown;
    };
    const Case cases[] = {
        {"SQ4001", "SA4001", "null", "Trial", "Tower", ""},
        {"SQ4001", "SA4001", "Win fast|No items", "Trial", "Tower", "Win fast\nNo items"},
        {"10010101", "1001", "Win fast|No items", "Meadow walk", "Meadow", ""},
    };
    for (const Case& c : cases) {
        loadPlayer(100, 0);
        loadAreas(c.conditions);
        DungeonSelect::questId = c.quest;
        DungeonSelect::areaId = c.area;
        CCBSceneQuestStartCheck* check = open();
        ASSERT_NE(check, nullptr);
        EXPECT_STREQ(check->getQuestNameLabel()->getString(), c.questName);
        EXPECT_STREQ(check->getAreaNameLabel()->getString(), c.areaName);
        EXPECT_STREQ(check->getConditionsLabel()->getString(), c.shown) << c.conditions;
    }
}

TEST_F(QuestStartCheckTest, AtTutorialStep40OnlyTheChallengeButtonTakesTouches)
{
    loadPlayer(40, 0);
    loadAreas("null");
    CCBSceneQuestStartCheck* check = open();
    ASSERT_NE(check, nullptr);
    ASSERT_NE(check->getScrollLayer(), nullptr);
    EXPECT_FALSE(check->getScrollLayer()->isTouchEnabled());
    EXPECT_FALSE(check->getBackButton()->isEnabled());
    EXPECT_FALSE(check->getBackButton()->isTouchEnabled());
    EXPECT_TRUE(check->getChallengeButton()->isTouchEnabled());
    ASSERT_NE(check->getTutorialArrow(), nullptr);
    check->setTouchEnabled(true);
    EXPECT_FALSE(check->getBackButton()->isTouchEnabled()) << "unforced changes are ignored";

    AreaStepAnime::addFinishedStepAnime("1001");
    AreaStepAnime::addFinishedStepAnime("1002");
    http->answer("dungeon/stepanime", FakeHttpAnswer::respond(R"({"result_code": 1})"));
    check->pressedChallenge(nullptr, 0);
    EXPECT_EQ(check->getTutorialArrow(), nullptr);
    EXPECT_FALSE(check->getChallengeButton()->isTouchEnabled());
    host.advance(0.5f);
    const FakeHttpSent* sent = http->lastSent("dungeon/stepanime");
    ASSERT_NE(sent, nullptr);
    EXPECT_NE(sent->body.find(R"("stepanime":["1001","1002"])"), std::string::npos) << sent->body;
    EXPECT_TRUE(AreaStepAnime::areaStepAnimeList.empty());
    EXPECT_EQ(shownScene(), "CCBSceneQuestStartAreaStory.ccbi");
}

TEST_F(QuestStartCheckTest, AFailedReportIsSentAgainFromTheErrorDialog)
{
    loadPlayer(100, 0);
    loadAreas("null");
    CCBSceneQuestStartCheck* check = open();
    ASSERT_NE(check, nullptr);
    AreaStepAnime::addFinishedStepAnime("1001");
    http->answerOnce("dungeon/stepanime", FakeHttpAnswer::respond(R"({"result_code": 0})"));
    check->pressedChallenge(nullptr, 0);
    host.advance(0.5f);
    EXPECT_EQ(AreaStepAnime::areaStepAnimeList.size(), 1u) << "kept for the resend";
    ASSERT_FALSE(openDialogs(check).empty());
    http->clearSent();
    http->answer("dungeon/stepanime", FakeHttpAnswer::respond(R"({"result_code": 1})"));
    pressButton(openDialogs(check).back(), "http_errdig_ok");
    host.tick();
    host.tick();
    EXPECT_EQ(check->getConnectionDialogCount(), 0) << "no wait indicator left behind";
    host.advance(1.5f);
    const FakeHttpSent* sent = http->lastSent("dungeon/stepanime");
    ASSERT_NE(sent, nullptr);
    EXPECT_NE(sent->body.find(R"("stepanime":["1001"])"), std::string::npos) << sent->body;
    EXPECT_EQ(shownScene(), "CCBSceneQuestStartAreaStory.ccbi");
}

TEST_F(QuestStartCheckTest, EveryExitSavesThePageShownAsTheTeamSlot)
{
    enum Exit { kBack, kFooter, kStatus };
    struct Case {
        Exit exit;
        const char* scene;
    };
    const Case cases[] = {{kBack, "CCBSceneQuestFriendHelp.ccbi"},
                          {kFooter, "CCBSceneQuest.ccbi"},
                          {kStatus, "CCBSceneStatus.ccbi"}};
    for (const Case& c : cases) {
        loadPlayer(100, 1);
        loadAreas("null");
        CCBSceneQuestStartCheck* check = open();
        ASSERT_NE(check, nullptr);
        ASSERT_NE(check->getScrollLayer(), nullptr);
        EXPECT_EQ(check->getScrollLayer()->getCurrentScreen(), 1u) << "opens at the saved slot";
        check->getScrollLayer()->selectPage(0);
        check->scrollLayerScrolledToPageNumber(check->getScrollLayer(), 0);
        EXPECT_TRUE(check->getPageMark(0)->isVisible());
        EXPECT_FALSE(check->getPageMark(1)->isVisible());
        if (c.exit == kBack) {
            check->pressedBack(nullptr, 0);
        } else if (c.exit == kFooter) {
            check->pressedFooterMenu(reinterpret_cast<CCObject*>(const_cast<char*>("CCBSceneQuest.ccbi")));
        } else {
            CCNode* page = static_cast<CCNode*>(check->getScrollLayer()->getChildren()->objectAtIndex(0));
            auto* panel = dynamic_cast<CCBScenePartsQuestPanel*>(page->getChildByTag(CCBSceneQuestStartCheck::kPageTag));
            ASSERT_NE(panel, nullptr);
            auto* leader = dynamic_cast<ThumbnailSprite*>(panel->_ccbNodeLeaderPos->getChildByTag(0));
            ASSERT_NE(leader, nullptr);
            check->thumbnailLongTapEvent(leader, nullptr);
        }
        host.advance(0.5f);
        EXPECT_EQ(shownScene(), c.scene);
        EXPECT_EQ(savedTeamSlot(), 0) << c.scene;
        if (c.exit == kStatus) {
            auto* parameter = dynamic_cast<CCDictionary*>(runningScene()->getSceneParameter());
            ASSERT_NE(parameter, nullptr);
            auto* back = dynamic_cast<CCString*>(parameter->objectForKey("backScene"));
            ASSERT_NE(back, nullptr);
            EXPECT_STREQ(back->getCString(), "CCBSceneQuestStartCheck.ccbi");
        }
    }
}

// Against the local server, from the sample pack: the report carries the recorded area ids,
// and the OK of a lost connection's dialog sends it again.
class QuestStartCheckServerTest : public SceneServerTest {
protected:
    void SetUp() override
    {
        SceneServerTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        KvCommon::m_userKeyData = {"10001", "00000000-0000-4000-8000-0000000000aa"};
        CCFileUtils::sharedFileUtils()->setSearchPaths({testing_support::packDir() + "/Published-iOS-EN/", res.path()});
        loadMaster(testing_support::readTextFile(testing_support::sourceDir() + "/server/fixtures/master.json"));
        loadSave(testing_support::readTextFile(testing_support::sourceDir() + "/server/fixtures/savedata.json"));
        writeScene("CCBSceneQuestStartAreaStory.ccbi");
        AreaStepAnime::clear();
    }
    void TearDown() override { AreaStepAnime::clear(); }
};

TEST_F(QuestStartCheckServerTest, TheReportIsSentAgainAfterALostConnection)
{
    AreaStepAnime::areaStepAnimeList = {"1001", "1002"};
    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneQuestStartCheck.ccbi", "SceneIn", nullptr);
    host.tick();
    host.advance(1.4f);
    auto* check = dynamic_cast<CCBSceneQuestStartCheck*>(
        static_cast<CCNode*>(host.director()->getRunningScene()->getChildren()->objectAtIndex(0)));
    ASSERT_NE(check, nullptr);
    server.command(R"({"cmd":"fail","path":"dungeon/stepanime"})");
    check->pressedChallenge(nullptr, 0);
    ASSERT_TRUE(waitFor([&] { return check->isConnectionErrorDialogOpen(); }));
    ASSERT_FALSE(openDialogs(check).empty());
    pressButton(openDialogs(check).back(), "http_errdig_ok");
    ASSERT_TRUE(waitFor([&] {
        return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName() == "CCBSceneQuestStartAreaStory.ccbi";
    }));
    const std::string log = server.command(R"({"cmd":"log"})");
    EXPECT_NE(log.find("dungeon/stepanime"), std::string::npos) << log;
    EXPECT_TRUE(AreaStepAnime::areaStepAnimeList.empty());
}

} // namespace
} // namespace ccb_test
