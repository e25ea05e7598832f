// The tutorial home page: the lessons of each step, their requests and retries, the rewards,
// and the footer that the first lesson unlocks.

#include <gtest/gtest.h>

#include "Classes/ccb/SceneTest.h"
#include "Classes/ccb/TutorialFooterParts.h"
#include "ccb/obj/CCBIconTap.h"
#include "ccb/obj/CCBTutorialNavigateCursor.h"
#include "ccb/scene/tutorial/CCBSceneTutorialMyPage.h"
#include "ccb/scene/tutorial/CCBSceneTutorialNameInput.h"
#include "ccb/sceneparts/CCBScenePartsTutorialFooter.h"
#include "ccb/sceneparts/CCBScenePartsTutorialHeader.h"
#include "data/KvSaveDataManager.h"
#include "data/SavePartyData.h"
#include "engine/core/CCDirector.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/menu/CCMenu.h"
#include "engine/menu/CCMenuItem.h"
#include "engine/platform/CCFileUtils.h"
#include "shell/ShellBridge.h"

namespace ccb_test {
namespace {

using namespace engine;

// A player with five monsters in party slot 0 at the given step.
std::string saveAt(int step, const std::string& more = "")
{
    std::string monsters;
    for (int id = 0; id < 5; ++id) {
        monsters += (id > 0 ? ", " : "") + ("\"000" + std::to_string(id) + "\": {\"serialid\": 100000001, \"lv\": 1}");
    }
    return R"({"player": {"usrId": 10001, "name": "Rowan", "teamSlot": 0, "coin": 500, "stone": 3, "fstone": 4,
               "boxMax": 20, "tutorial": )" +
           std::to_string(step) + more +
           R"(}, "team": {"0000": {"leader": 0, "member1": 1, "member2": 2, "member3": 3, "member4": 4}},
              "monster": {)" +
           monsters + "}}";
}

class TutorialHomeTest : public SceneTest {
protected:
    void SetUp() override
    {
        SceneFileWriter scene("CCBSceneTutorialMyPage");
        scene.addSequence("SceneIn", 0.2f);
        scene.addSequence("SceneIdle", 0.2f);
        scene.addSequence("SceneOut", 0.2f);
        scene.chain("SceneIn", "SceneIdle");
        scene.autoplay("SceneIn");
        scene.root().add(SceneNode("CCBScenePartsTutorialHeader").member(kSceneTargetDocumentRoot, "_ccbHeader"));
        scene.root().add(SceneNode("CCBScenePartsTutorialFooter").member(kSceneTargetDocumentRoot, "_ccbFooter"));
        for (const char* label : {"_ccbLabel", "_ccbNaviName"}) {
            scene.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, label));
        }
        scene.root().add(SceneNode("CCSprite").member(kSceneTargetDocumentRoot, "_windowBase"));
        for (const char* node : {"_ccbMessageWindow", "_ccbNaviWindow"}) {
            scene.root().add(SceneNode("CCNode").member(kSceneTargetDocumentRoot, node));
        }
        SceneNode team("CCLayer");
        team.member(kSceneTargetDocumentRoot, "_ccbTeamLayer").set("contentSize", SceneValue::size(320, 160));
        scene.root().add(team);
        scene.root().add(SceneNode("CCBIconTap").member(kSceneTargetDocumentRoot, "_ccbIconTap"));
        std::vector<unsigned char> bytes = scene.bytes();
        res.write("interface/scene/CCBSceneTutorialMyPage.ccbi", std::string(bytes.begin(), bytes.end()));
        std::vector<unsigned char> cursor = SceneFileWriter("CCBTutorialNavigateCursor").bytes();
        res.write("interface/obj/CCBTutorialNavigateCursor.ccbi", std::string(cursor.begin(), cursor.end()));
        for (const char* file : {"CCBSceneLoading.ccbi", "CCBSceneTutorialQuest.ccbi"}) {
            writeScene(file);
        }
        std::string pages;
        auto page = [&pages](const std::string& key, const std::string& text) {
            pages += "<key>" + key + "</key><string>" + text + "</string>";
        };
        page("MS_MYPAGE1_01", "Home, %s.");
        page("MS_MYPAGE1_02", "Your partner.");
        page("MS_MYPAGE2_01", "Party one.");
        page("MS_MYPAGE2_02", "Party two.");
        page("MS_PARTY1_05", "Party done.");
        for (int i = 1; i <= 11; ++i) {
            char key[32];
            std::snprintf(key, sizeof key, "MS_MYPAGE4_%02d", i);
            page(key, i == 2 ? "Reward for %s." : "Reward page " + std::to_string(i) + ".");
        }
        page("MS_MYPAGE5_01", "Closing one.");
        page("MS_MYPAGE5_02", "Bye %s.");
        for (int i = 9; i <= 12; ++i) {
            page("MS_FIRST_GACHA_" + std::to_string(i), "Gacha " + std::to_string(i) + ".");
        }
        res.write("data-en/TutorialMessage.plist",
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + pages +
                      "</dict></plist>");
        CCFileUtils::sharedFileUtils()->setResourceRoot(res.path());
        setClearFlag(true);
        loadMaster("{\"character\": {\"monster_data\": {" + testing_support::slimeJson() + "}}}");
        CCBSceneTutorialNameInput::m_userName = "Rowan";
        http->answer("update/tutorial", FakeHttpAnswer::respond(R"({"result_code": 1})"));
        http->answer("firsttutorial/update_first_gacha_state", FakeHttpAnswer::respond(R"({"result_code": 1})"));
    }

    // Opens the page on a save at the step; its footer gets the six buttons, all enabled.
    CCBSceneTutorialMyPage* open(int step, const std::string& more = "")
    {
        loadSave(saveAt(step, more));
        if (host.director()->getRunningScene()) {
            host.director()->end();
            host.tick();
        }
        CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
        CCScene* scene = manager->createScene(manager->getSceneFilePath("CCBSceneTutorialMyPage.ccbi"), "SceneIn", nullptr);
        auto* page = dynamic_cast<CCBSceneTutorialMyPage*>(scene->getChildren()->objectAtIndex(0));
        bindTutorialFooterParts(page->getTutorialFooter());
        host.runScene(scene);
        host.advance(0.6f);
        return page;
    }
    void tap()
    {
        host.tap(CCPoint(160, 240));
        host.advance(0.35f);
    }
    void deliver()
    {
        for (int i = 0; i < 5; ++i) {
            http.deliver();
            host.tick();
        }
        host.advance(0.5f);
    }
    std::vector<std::string> sentBodies(const char* path) const
    {
        std::vector<std::string> out;
        for (const FakeHttpSent& sent : const_cast<TutorialHomeTest*>(this)->http->sent()) {
            if (FakeHttpTransport::pathMatches(sent.url, path)) {
                out.push_back(sent.body);
            }
        }
        return out;
    }
    static SavePlayerData player()
    {
        SavePlayerData p;
        KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&p);
        return p;
    }
    static SavePartyData slotZero()
    {
        SavePartyData party;
        KvSaveDataManager::sharedSaveDataManager()->getPartyDataFromSlotId(0, &party);
        return party;
    }
    static std::string label(CCBSceneTutorialMyPage* page)
    {
        return page->getLabel() && page->getLabel()->getString() ? page->getLabel()->getString() : "";
    }
    static bool contains(const std::string& body, const char* part) { return body.find(part) != std::string::npos; }
    std::string currentScene() const { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }
};

TEST_F(TutorialHomeTest, TheFirstLessonCutsThePartyEachPageThenStepTwentyMarksTheQuestButton)
{
    CCBSceneTutorialMyPage* page = open(11);
    EXPECT_EQ(label(page), "Home, Rowan.");
    EXPECT_EQ(page->getTeamLayer()->getChildrenCount(), 1u) << "only the leader is drawn";
    EXPECT_EQ(player().stone, 0);
    EXPECT_EQ(player().fstone, 0);
    CCBScenePartsTutorialFooter* footer = page->getTutorialFooter();
    EXPECT_FALSE(footer->isMenuItemEnabled());

    // A party edited elsewhere is cut again by the next page.
    SavePartyData party = slotZero();
    party.member2 = 2;
    KvSaveDataManager::sharedSaveDataManager()->setPartyDataFromSlotId(0, &party);
    tap();
    EXPECT_EQ(label(page), "Your partner.");
    EXPECT_EQ(slotZero().leader, 0);
    EXPECT_EQ(slotZero().member2, -1);
    EXPECT_FALSE(page->getIconTap()->isVisible()) << "hidden with the last page";

    EXPECT_FALSE(footer->getButton(CCBScenePartsTutorialFooter::kQuest)->isEnabled());
    page->pressedFooterMenu(reinterpret_cast<CCObject*>(const_cast<char*>("CCBSceneTutorialQuest.ccbi")));
    host.advance(0.5f);
    EXPECT_EQ(currentScene(), "CCBSceneTutorialMyPage.ccbi") << "no footer press before the lesson ends";

    http->hold(true);
    tap();
    tap();
    ASSERT_EQ(sentBodies("update/tutorial").size(), 1u);
    EXPECT_TRUE(contains(sentBodies("update/tutorial")[0], R"("player":{"tutorial":20})"));
    http->releaseAll();
    deliver();
    EXPECT_EQ(player().tutorial, 20);
    EXPECT_TRUE(page->isLessonOneDone());
    EXPECT_FALSE(page->getNaviWindow()->isVisible());
    EXPECT_TRUE(footer->isMenuItemEnabled());
    for (int tab = 1; tab <= CCBScenePartsTutorialFooter::kTabCount; ++tab) {
        EXPECT_EQ(footer->getButton(tab)->isEnabled(), tab == CCBScenePartsTutorialFooter::kQuest) << tab;
    }
    bool cursor = false;
    for (unsigned int i = 0; i < footer->getChildrenCount(); ++i) {
        cursor = cursor || dynamic_cast<CCBTutorialNavigateCursor*>(footer->getChildren()->objectAtIndex(i));
    }
    EXPECT_TRUE(cursor) << "the quest tab is framed";
}

TEST_F(TutorialHomeTest, ThePartyLessonUnlocksOnlyTheMonsterButtonAtItsSecondPage)
{
    CCBSceneTutorialMyPage* page = open(30);
    EXPECT_EQ(label(page), "Party one.");
    EXPECT_EQ(page->getTeamLayer()->getChildrenCount(), 1u);
    EXPECT_EQ(slotZero().member1, -1);
    CCBScenePartsTutorialFooter* footer = page->getTutorialFooter();
    EXPECT_FALSE(footer->isMenuItemEnabled());
    tap();
    EXPECT_EQ(label(page), "Party two.");
    EXPECT_FALSE(page->getIconTap()->isVisible());
    EXPECT_TRUE(footer->isMenuItemEnabled());
    for (int tab = 1; tab <= CCBScenePartsTutorialFooter::kTabCount; ++tab) {
        EXPECT_EQ(footer->getButton(tab)->isEnabled(), tab == CCBScenePartsTutorialFooter::kMonster) << tab;
    }
    tap();
    EXPECT_EQ(label(page), "Party two.") << "the lesson waits for the monster button";
    EXPECT_TRUE(http->sent().empty());
}

TEST_F(TutorialHomeTest, EnteringAtThirtyOneSendsFortyAndAFailureWaitsForTheDialogButton)
{
    http->answerOnce("update/tutorial", FakeHttpAnswer::failure());
    CCBSceneTutorialMyPage* page = open(31);
    deliver();
    ASSERT_EQ(sentBodies("update/tutorial").size(), 1u) << "sent without a tap";
    EXPECT_TRUE(contains(sentBodies("update/tutorial")[0], R"("player":{"tutorial":40})"));
    tap();
    EXPECT_EQ(label(page), "");
    EXPECT_EQ(sentBodies("update/tutorial").size(), 1u) << "taps do not send again";
    ASSERT_TRUE(page->isConnectionErrorDialogOpen());
    std::vector<DialogObj*> dialogs = openDialogs(page);
    ASSERT_FALSE(dialogs.empty());
    pressButton(dialogs.back(), buttonNames(dialogs.back())[0]);
    EXPECT_EQ(sentBodies("update/tutorial").size(), 2u);
    deliver();
    EXPECT_EQ(player().tutorial, 40);
    EXPECT_EQ(label(page), "Party done.");
    EXPECT_TRUE(page->getTutorialFooter()->getButton(CCBScenePartsTutorialFooter::kQuest)->isEnabled());
}

TEST_F(TutorialHomeTest, TheRewardsLessonPaysOnceAtItsPagesThenSendsSeventyFive)
{
    CCBSceneTutorialMyPage* page = open(70);
    EXPECT_EQ(label(page), "Reward page 1.");
    tap();
    EXPECT_EQ(label(page), "Reward for Rowan.");
    tap();  // page 3
    EXPECT_EQ(player().coin, 500);
    tap();  // page 4
    EXPECT_EQ(player().coin, 10500);
    tap();  // 5
    tap();  // 6
    EXPECT_EQ(player().fstone, 4);
    tap();  // 7
    EXPECT_EQ(player().fstone, 100);
    for (int i = 8; i <= 11; ++i) {
        tap();
    }
    EXPECT_EQ(label(page), "Reward page 11.");
    EXPECT_EQ(player().coin, 10500) << "paid exactly once";
    EXPECT_TRUE(sentBodies("update/tutorial").empty());
    tap();
    ASSERT_EQ(sentBodies("update/tutorial").size(), 1u);
    EXPECT_TRUE(contains(sentBodies("update/tutorial")[0], R"("player":{"tutorial":75})"));
    deliver();
    EXPECT_EQ(player().tutorial, 75);
    EXPECT_EQ(player().first_gacha_state, 100);
    EXPECT_EQ(currentScene(), "CCBSceneLoading.ccbi");
}

TEST_F(TutorialHomeTest, TheClosingLessonSendsOneHundredAndRecordsTheCompletion)
{
    CCBSceneTutorialMyPage* page = open(75);
    EXPECT_EQ(label(page), "Closing one.");
    tap();
    EXPECT_EQ(label(page), "Bye Rowan.");
    tap();
    ASSERT_EQ(sentBodies("update/tutorial").size(), 1u);
    EXPECT_TRUE(contains(sentBodies("update/tutorial")[0], R"("player":{"tutorial":100})"));
    deliver();
    EXPECT_EQ(player().tutorial, 100);
    EXPECT_EQ(player().first_gacha_state, 100);
    EXPECT_EQ(shell::ShellBridge::textsPassedTo("Quorvath", "recordEvent", 0), std::vector<std::string>{"tutorial completion"});
    EXPECT_EQ(shell::ShellBridge::textsPassedTo("Quorvath", "recordEvent", 1), std::vector<std::string>{"yes"});
    EXPECT_EQ(currentScene(), "CCBSceneLoading.ccbi");
}

TEST_F(TutorialHomeTest, TheFirstDrawPagesEndAfterTenUnlessTheBoxIsOverfull)
{
    for (bool overfull : {false, true}) {
        SCOPED_TRACE(overfull ? "more monsters than boxMax" : "room in the box");
        CCBSceneTutorialMyPage* page = open(100, overfull ? R"(, "boxMax": 3)" : "");
        EXPECT_EQ(label(page), "Gacha 9.");
        tap();
        EXPECT_EQ(label(page), "Gacha 10.");
        tap();
        if (!overfull) {
            EXPECT_EQ(currentScene(), "CCBSceneLoading.ccbi");
            continue;
        }
        EXPECT_EQ(label(page), "Gacha 11.");
        tap();
        EXPECT_EQ(label(page), "Gacha 12.");
        tap();
        EXPECT_EQ(currentScene(), "CCBSceneLoading.ccbi");
    }
    EXPECT_TRUE(sentBodies("firsttutorial/update_first_gacha_state").empty());
}

TEST_F(TutorialHomeTest, StepsWithoutALessonShowNothingAndLeaveTheFooterOff)
{
    for (int step : {20, 40, 45}) {
        SCOPED_TRACE(step);
        CCBSceneTutorialMyPage* page = open(step);
        tap();
        tap();
        EXPECT_EQ(label(page), "");
        EXPECT_FALSE(page->getTutorialFooter()->isMenuItemEnabled());
        EXPECT_TRUE(http->sent().empty());
    }
}

} // namespace
} // namespace ccb_test
