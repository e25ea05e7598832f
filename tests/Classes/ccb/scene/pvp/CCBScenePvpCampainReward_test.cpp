// The PvP reward scene: rewards in dialogs of three, the campaign lines and pictures of a
// dialog, the chain after "SceneIdle", and the exits by battle kind: the league top, the
// new challenger's battle through the navigator, and the endless run's questions.

#include <gtest/gtest.h>

#include <fstream>

#include "Classes/ccb/FingerTouch.h"
#include "Classes/ccb/PvpMenuTest.h"
#include "battle/pvp/PvpRetryManager.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/pvp/CCBScenePvpCampainReward.h"
#include "ccb/sceneparts/CCBScenePartsPvpEffectRannyu.h"
#include "ccb/sceneparts/CCBScenePartsSupportMessage.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCTouchInput.h"
#include "engine/extensions/CCScrollView.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/network/FakeHttpTransport.h"
#include "engine/sprites/CCSprite.h"
#include "support/ScreenReading.h"
#include "support/TestImages.h"

namespace ccb_test {
namespace {

using namespace engine;
using pvprewarddata::pvprewarddatastruct;

pvprewarddatastruct reward(int campaign, const std::string& name, const std::string& item, const std::string& path,
                           int sub = 0)
{
    pvprewarddatastruct r;
    r.kind = 1;
    r.num = 1;
    r.campaignId = campaign;
    r.campaignSubId = sub;
    r.name = name;
    r.itemName = item;
    r.itemPath = path;
    return r;
}

void collect(CCNode* node, std::vector<CCNode*>& out)
{
    CCArray* children = node ? node->getChildren() : nullptr;
    for (unsigned int i = 0; children && i < children->count(); ++i) {
        auto* child = static_cast<CCNode*>(children->objectAtIndex(i));
        out.push_back(child);
        collect(child, out);
    }
}

class PvpCampaignRewardTest : public PvpMenuTest {
protected:
    PvpCampaignRewardTest()
    {
        loadPlayer(30);
        writeStrings("\"CCBSCENEPVPCAMPAINREWARD_1069_0_135\" = \"From %s\";\n"
                     "\"CCBSCENEPVPCAMPAINREWARD_1701_0_135\" = \"Battles %d to %d?\";\n"
                     "\"CCBSCENEPVPCAMPAINREWARD_1746_0_135\" = \"%d gold\";\n");
        for (const char* picture : {"images/layout/dialog_line.png", "images/a.png", "images/b.png"}) {
            res.write(picture, testing_support::pngBytes(4, 4));
        }
        writeSceneFile("interface/scene/pvp/CCBScenePvpCampainReward.ccbi", "CCBScenePvpCampainReward",
                       [](SceneFileWriter& file) {
                           file.addSequence("SceneIn", 0.2f);
                           file.addSequence("SceneIdle", 0.1f);
                           file.addSequence("SceneOut", 0.2f);
                           file.addSequence("SceneOutQuest", 0.2f);
                           file.chain("SceneIn", "SceneIdle").autoplay("SceneIn");
                           file.root().add(
                               SceneNode("CCBScenePartsFooter").member(kSceneTargetDocumentRoot, "_ccbFooter"));
                           file.root().add(
                               SceneNode("CCBScenePartsCaption").member(kSceneTargetDocumentRoot, "_ccbCaption"));
                           file.root().add(SceneNode("CCScrollView")
                                               .member(kSceneTargetDocumentRoot, "_ccbScrollView")
                                               .set("contentSize", SceneValue::size(300, 300)));
                           file.root().add(SceneNode("CCSprite").member(kSceneTargetDocumentRoot, "_backGround"));
                       });
        writeSceneFile("interface/sceneparts/pvp/CCBScenePartsPvpEffectRannyu.ccbi", "CCBScenePartsPvpEffectRannyu",
                       [](SceneFileWriter& file) { file.addSequence("SceneIn", 0.2f); });
        for (const char* next : {"pvp/CCBScenePvpTrialMenu.ccbi", "pvp/CCBScenePvpDailyBattleMenu.ccbi",
                                 "pvp/CCBScenePvpBattleStart.ccbi"}) {
            writeScene(next);
        }
        PvpSetupManager::createInstance();
    }
    void setKind(int kind) { PvpSetupManager::createInstance()->battleKind = kind; }
    void setRewards(const std::vector<pvprewarddatastruct>& rewards)
    {
        PvpRewardManager::createInstance()->rewardList = rewards;
    }
    // The endless event 7 at the counter with one attend group per step, up to the maximum.
    void setEndless(int counter, int step, int max)
    {
        PvpEndlessBattleInfoManager* endless = PvpEndlessBattleInfoManager::createInstance();
        pvpendlessbattledata::endlesseventdata event;
        event.campaignId = 7;
        event.useGold = 50;
        event.info.name = "Endless Seven";
        event.info.maxBattleCount = max;
        for (int wins = step; step > 0 && wins <= max; wins += step) {
            event.rewards[wins].push_back(reward(7, "Seven", "prize", ""));
        }
        endless->eventList = {event};
        endless->selectedCampaignId = 7;
        endless->startBattleNum = counter;
    }
    // Opens the scene and ticks past "SceneIn" and "SceneIdle".
    CCBScenePvpCampainReward* open()
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene(CCBScenePvpCampainReward::kFile, nullptr, nullptr);
        host.tick();
        host.advance(0.5f);
        return runningAs<CCBScenePvpCampainReward>();
    }
    // Closes the open reward dialog and waits for the next one.
    void closeReward(CCBScenePvpCampainReward* scene)
    {
        scene->pressedDialogButtonName("join_close_button");
        host.advance(0.4f);
    }
    static std::vector<std::string> labels(DialogObj* dialog)
    {
        std::vector<std::string> out;
        CCArray* children = dialog->getChildren();
        for (unsigned int i = 0; children && i < children->count(); ++i) {
            if (auto* label = dynamic_cast<CCLabelTTF*>(children->objectAtIndex(i))) {
                out.push_back(label->getString());
            }
        }
        return out;
    }
    static int separators(DialogObj* dialog)
    {
        int n = 0;
        CCArray* children = dialog->getChildren();
        for (unsigned int i = 0; children && i < children->count(); ++i) {
            auto* sprite = dynamic_cast<CCSprite*>(children->objectAtIndex(i));
            n += sprite && sprite->getScaleX() == 140.f ? 1 : 0;
        }
        return n;
    }
    static std::vector<float> pictureXs(DialogObj* dialog)
    {
        std::vector<CCNode*> nodes;
        collect(dialog, nodes);
        std::vector<float> xs;
        for (CCNode* node : nodes) {
            auto* sprite = dynamic_cast<CCSprite*>(node);
            if (sprite && sprite->getScaleX() == 0.8f && sprite->getScaleY() == 0.8f) {
                xs.push_back(sprite->getPosition().x);
            }
        }
        return xs;
    }
    bool resumeFileExists() const { return std::ifstream(host.writable().file("P001.bin")).good(); }
    void writeResumeFile() { std::ofstream(host.writable().file("P001.bin")) << "old"; }
};

TEST_F(PvpCampaignRewardTest, RewardsAreShownThreeToADialogInTurn)
{
    struct Case {
        int rewards;
        std::vector<int> lines;
    };
    for (const Case& c : {Case{4, {3, 1}}, Case{7, {3, 3, 1}}}) {
        SCOPED_TRACE(c.rewards);
        setKind(2);
        std::vector<pvprewarddatastruct> list;
        for (int i = 0; i < c.rewards; ++i) {
            list.push_back(reward(1, "Camp", "item " + std::to_string(i), "", i));
        }
        setRewards(list);
        CCBScenePvpCampainReward* scene = open();
        ASSERT_NE(scene, nullptr);
        std::vector<int> shown;
        for (size_t d = 0; d < c.lines.size(); ++d) {
            DialogObj* dialog = scene->getRewardDialog();
            ASSERT_NE(dialog, nullptr);
            EXPECT_TRUE(dialog->isOpen());
            const std::vector<std::string> texts = labels(dialog);
            shown.push_back(static_cast<int>(std::count_if(texts.begin(), texts.end(), [](const std::string& t) {
                return t.rfind("item ", 0) == 0;
            })));
            EXPECT_EQ(scene->getScrollView()->isScrollLock(), shown.back() <= 2);
            if (d + 1 < c.lines.size()) {
                closeReward(scene);
            }
        }
        EXPECT_EQ(shown, c.lines);
        EXPECT_FALSE(scene->isLeaving());
        scene->pressedDialogButtonName("join_close_button");
        EXPECT_EQ(scene->getNextScene(), "pvp/CCBScenePvpTrialMenu.ccbi");
        EXPECT_EQ(PvpSetupManager::getInstance(), nullptr);
        host.advance(0.4f);
        EXPECT_EQ(shownScene(), "pvp/CCBScenePvpTrialMenu.ccbi");
    }
}

TEST_F(PvpCampaignRewardTest, CampaignLinesSeparatorsAndPicturesFollowTheCampaignsAndPaths)
{
    struct Case {
        const char* what;
        std::vector<pvprewarddatastruct> rewards;
        std::vector<std::string> texts;
        int separators;
        std::vector<float> pictures;
    };
    const std::vector<Case> cases = {
        {"one campaign",
         {reward(1, "Spring", "100 gold", "images/a.png"), reward(1, "Spring", "5 gems", "images/b.png", 1)},
         {"From Spring", "100 gold", "5 gems"},
         2,
         {-30.f, 30.f}},
        {"a new campaign id",
         {reward(1, "Spring", "100 gold", "images/a.png"), reward(2, "Spring", "%d gems", "images/a.png")},
         {"From Spring", "100 gold", "From Spring", "%d gems"},
         3,
         {0.f}},
        {"a new name alone",
         {reward(1, "Spring", "100 gold", "images/a.png"), reward(1, "Summer", "5 gems", "images/a.png", 1),
          reward(1, "Summer", "6 gems", "images/b.png", 2)},
         {"From Spring", "100 gold", "From Summer", "5 gems", "6 gems"},
         2,
         {-30.f, 30.f}},
        {"no picture path", {reward(1, "Spring", "100 gold", "")}, {"From Spring", "100 gold"}, 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setKind(2);
        setRewards(c.rewards);
        CCBScenePvpCampainReward* scene = open();
        ASSERT_NE(scene, nullptr);
        DialogObj* dialog = scene->getRewardDialog();
        ASSERT_NE(dialog, nullptr);
        std::vector<std::string> texts = labels(dialog);
        ASSERT_FALSE(texts.empty());
        texts.pop_back();  // the bottom line
        EXPECT_EQ(texts, c.texts) << "item names are shown as they stand";
        EXPECT_EQ(separators(dialog), c.separators);
        EXPECT_EQ(pictureXs(dialog), c.pictures);
        EXPECT_EQ(scene->getScrollView()->isScrollLock(), c.rewards.size() <= 2);
    }
}

TEST_F(PvpCampaignRewardTest, TheChainWaitsForSceneIdleAndATenthOfASecondAfterOk)
{
    setKind(7);
    setRewards({reward(1, "A", "a", ""), reward(1, "A", "b", ""), reward(1, "A", "c", ""), reward(1, "A", "d", "")});
    CCBSceneManager::sharedCCBSceneManager()->openScene(CCBScenePvpCampainReward::kFile, nullptr, nullptr);
    host.tick();
    host.advance(0.1f);
    auto* scene = runningAs<CCBScenePvpCampainReward>();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getRewardDialog(), nullptr) << "no dialog before \"SceneIdle\" ends";
    host.advance(0.4f);
    ASSERT_NE(scene->getRewardDialog(), nullptr);
    DialogObj* first = scene->getRewardDialog();
    const unsigned int firstId = first->m_uID;  // the next dialog may take the freed one's address
    scene->pressedDialogButtonName("join_close_button");
    EXPECT_EQ(scene->getRewardDialog(), first);
    host.advance(0.05f);
    EXPECT_EQ(scene->getNextGroup(), 1);
    host.advance(0.1f);
    EXPECT_EQ(scene->getNextGroup(), 2);
    ASSERT_NE(scene->getRewardDialog(), nullptr);
    EXPECT_NE(scene->getRewardDialog()->m_uID, firstId);
    // Kind 7 returns to the league top.
    scene->pressedDialogButtonName("join_close_button");
    EXPECT_EQ(scene->getNextScene(), "pvp/CCBScenePvpDailyBattleMenu.ccbi");
}

// The reward dialog stands in the scroll list's container and is placed after it opens; its
// background dims the whole screen all the same, before and after the list scrolls.
TEST_F(PvpCampaignRewardTest, TheRewardDialogDimsTheWholeScreen)
{
    setKind(7);
    setRewards({reward(1, "A", "a", ""), reward(1, "A", "b", ""), reward(1, "A", "c", "")});
    CCBScenePvpCampainReward* scene = open();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->getRewardDialog(), nullptr);
    scene->getScrollView()->setClippingToBounds(false);  // as the pack's list, which shows the dialog whole
    CCNode* shown = CCDirector::sharedDirector()->getRunningScene();
    for (float offset : {0.f, 30.f}) {
        scene->getScrollView()->setContentOffset(scene->getScrollView()->minContainerOffset() + CCPoint(0.f, offset));
        host.advance(0.3f);
        ASSERT_TRUE(scene->getRewardDialog()->getBackLayer()->isVisible());
        for (const auto& fault : testing_support::reading::dialogBackgroundsShortOfTheScreen(shown)) {
            ADD_FAILURE() << "scrolled " << offset << ": " << fault.line;
        }
    }
}

TEST_F(PvpCampaignRewardTest, WithoutARewardManagerTheSceneLeavesAtOnce)
{
    setKind(3);
    PvpRewardManager::deleteInstance();
    CCBSceneManager::sharedCCBSceneManager()->openScene(CCBScenePvpCampainReward::kFile, nullptr, nullptr);
    host.tick();
    host.advance(0.35f);
    auto* scene = runningAs<CCBScenePvpCampainReward>();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getRewardDialog(), nullptr);
    EXPECT_EQ(scene->getNextScene(), "pvp/CCBScenePvpTrialMenu.ccbi");
}

TEST_F(PvpCampaignRewardTest, ALeagueBattleWithoutChallengerReturnsToTheLeagueTop)
{
    setKind(6);
    PvpRankLeagueInfoManager::createInstance()->newChallengerFlag = 0;
    setRewards({reward(1, "A", "a", "")});
    CCBScenePvpCampainReward* scene = open();
    ASSERT_NE(scene, nullptr);
    scene->pressedDialogButtonName("join_close_button");
    EXPECT_EQ(scene->getNextScene(), "pvp/CCBScenePvpDailyBattleMenu.ccbi");
    EXPECT_EQ(PvpSetupManager::getInstance(), nullptr);
}

TEST_F(PvpCampaignRewardTest, ANewChallengerSpeaksThenTheFirstTouchStartsTheIntrusionAndTheLastPageTheBattle)
{
    setKind(6);
    PvpRankLeagueInfoManager::createInstance()->newChallengerFlag = 1;
    setRewards({reward(1, "A", "a", "")});
    CCBScenePvpCampainReward* scene = open();
    ASSERT_NE(scene, nullptr);
    closeReward(scene);
    EXPECT_FALSE(scene->isLeaving());
    host.advance(0.5f);
    EXPECT_EQ(scene->getNavigator(), nullptr) << "the navigator comes 1.0 s after the last dialog";
    host.advance(0.7f);
    ASSERT_NE(scene->getNavigator(), nullptr);
    EXPECT_EQ(scene->getNaviState(), CCBScenePvpCampainReward::kNaviShown);
    sounds.clear();
    const CCPoint at(160.f, 240.f);
    int touches = 0;
    while (scene->getNavigator()->isVisible() && touches < 10) {
        TouchInput::began(1, at);
        TouchInput::ended(1, at);
        ++touches;
        if (touches == 1) {
            EXPECT_NE(scene->getRannyu(), nullptr);
            EXPECT_EQ(scene->getNaviState(), CCBScenePvpCampainReward::kNaviTouched);
        }
    }
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "se_00185"), 1);
    EXPECT_FALSE(scene->isLeaving());
    host.advance(0.6f);
    EXPECT_EQ(scene->getNextScene(), "pvp/CCBScenePvpBattleStart.ccbi");
    ASSERT_NE(PvpSetupManager::getInstance(), nullptr);
    EXPECT_EQ(PvpSetupManager::getInstance()->battleKind, 8);
    EXPECT_TRUE(PvpRewardManager::getInstance()->rewardList.empty());
    EXPECT_EQ(PvpRankLeagueInfoManager::getInstance()->newChallengerFlag, 0);
    EXPECT_TRUE(resumeFileExists());
    host.advance(0.3f);
    EXPECT_EQ(shownScene(), "pvp/CCBScenePvpBattleStart.ccbi");
    auto* parameter = dynamic_cast<CCInteger*>(runningAs<CCBSceneLayer>()->getSceneParameter());
    ASSERT_NE(parameter, nullptr);
    EXPECT_EQ(parameter->getValue(), 1234);
}

TEST_F(PvpCampaignRewardTest, AnEndlessRunBeyondItsLastBattleOrWithoutAttendRewardsLeavesForTheEndlessMenu)
{
    struct Case {
        const char* what;
        int counter, step, max;
    };
    for (const Case& c : {Case{"beyond the last battle", 11, 10, 20}, Case{"no attend reward", 1, 0, 30}}) {
        SCOPED_TRACE(c.what);
        setKind(9);
        setEndless(c.counter, c.step, c.max);
        setRewards({reward(7, "Seven", "a", "")});
        writeResumeFile();
        ASSERT_TRUE(resumeFileExists());
        CCBScenePvpCampainReward* scene = open();
        ASSERT_NE(scene, nullptr);
        scene->pressedDialogButtonName("join_close_button");
        EXPECT_EQ(scene->getContinueDialog(), nullptr);
        EXPECT_EQ(scene->getNextScene(), "pvp/CCBScenePvpEndlessBattleMenu.ccbi");
        EXPECT_EQ(PvpSetupManager::getInstance(), nullptr);
        EXPECT_FALSE(resumeFileExists());
    }
}

TEST_F(PvpCampaignRewardTest, TheEndlessQuestionsGoRoundAndContinuingSendsTheNextRunErrorsRestoringTheCounter)
{
    setKind(9);
    setEndless(1, 10, 30);
    setRewards({reward(7, "Seven", "a", "")});
    CCBScenePvpCampainReward* scene = open();
    ASSERT_NE(scene, nullptr);
    closeReward(scene);
    DialogObj* ask = scene->getContinueDialog();
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(itemText(ask, "title"), "Battles 11 to 20?");
    EXPECT_EQ(buttonNames(ask), (std::vector<std::string>{"endless_continue_no", "endless_continue_yes"}));

    scene->pressedDialogButtonName("endless_continue_no");
    settle();
    ASSERT_NE(scene->getRetireDialog(), nullptr);
    EXPECT_TRUE(scene->getRetireDialog()->isOpen());
    EXPECT_EQ(itemText(scene->getRetireDialog(), "info_2"), "50 gold");
    scene->pressedDialogButtonName("endless_retire_no");
    settle();
    ASSERT_NE(scene->getContinueDialog(), nullptr);
    EXPECT_TRUE(scene->getContinueDialog()->isOpen());
    EXPECT_EQ(itemText(scene->getContinueDialog(), "title"), "Battles 11 to 20?");
    EXPECT_EQ(PvpEndlessBattleInfoManager::getInstance()->startBattleNum, 1);

    http->answerOnce("pvp/battle/startBattleEndless", FakeHttpAnswer::respond("{\"result_code\": 3}"));
    scene->pressedDialogButtonName("endless_continue_yes");
    host.advance(0.3f);
    const FakeHttpSent* sent = http.fake().lastSent("pvp/battle/startBattleEndless");
    ASSERT_NE(sent, nullptr);
    EXPECT_NE(sent->body.find("\"start_battle_num\":11"), std::string::npos) << sent->body;
    EXPECT_NE(sent->body.find("\"is_gold\":0"), std::string::npos) << sent->body;
    EXPECT_NE(sent->body.find("\"campaign_id\":7"), std::string::npos) << sent->body;
    EXPECT_EQ(PvpEndlessBattleInfoManager::getInstance()->startBattleNum, 1) << "an error restores the counter";
    EXPECT_FALSE(scene->isLeaving());
    scene->pressedDialogButtonName("http_errdig_ok");
    settle();
    EXPECT_TRUE(scene->getContinueDialog()->isOpen());

    http->answerOnce("pvp/battle/startBattleEndless",
                     FakeHttpAnswer::respond("{\"result_code\": 1, \"campaign_bonus\": [{\"kind\": 1, \"num\": 5, "
                                             "\"name\": \"Next\", \"item_name\": \"5 gold\"}]}"));
    scene->pressedDialogButtonName("endless_continue_yes");
    host.advance(0.05f);
    EXPECT_EQ(PvpEndlessBattleInfoManager::getInstance()->startBattleNum, 11);
    EXPECT_EQ(scene->getNextScene(), "pvp/CCBScenePvpBattleStart.ccbi");
    ASSERT_EQ(PvpRewardManager::getInstance()->rewardList.size(), 1u);
    EXPECT_EQ(PvpRewardManager::getInstance()->rewardList[0].itemName, "5 gold");
}

TEST_F(PvpCampaignRewardTest, TheBackKeyClosesARewardDialogElseLeavesForTheTopMenu)
{
    setKind(9);
    setEndless(1, 10, 30);
    setRewards({reward(7, "Seven", "a", "")});
    CCBScenePvpCampainReward* scene = open();
    ASSERT_NE(scene, nullptr);
    scene->keyBackClicked();
    host.advance(0.4f);
    EXPECT_FALSE(scene->isLeaving()) << "the back key acts as the reward dialog's OK";
    ASSERT_NE(scene->getContinueDialog(), nullptr);
    sounds.clear();
    scene->keyBackClicked();
    EXPECT_EQ(sounds, std::vector<std::string>{"se_00003"});
    EXPECT_EQ(scene->getNextScene(), "pvp/CCBScenePvpTrialMenu.ccbi");
    EXPECT_EQ(PvpSetupManager::getInstance(), nullptr);
}

TEST_F(PvpCampaignRewardTest, EndlessMessagesComeThroughTheNavigatorBeforeTheContinueQuestion)
{
    setKind(9);
    setEndless(1, 10, 30);
    PvpEndlessBattleInfoManager::getInstance()->messageList = {{"Well fought", 0}};
    setRewards({reward(7, "Seven", "a", "")});
    CCBScenePvpCampainReward* scene = open();
    ASSERT_NE(scene, nullptr);
    scene->pressedDialogButtonName("join_close_button");
    host.advance(1.1f);
    ASSERT_NE(scene->getNavigator(), nullptr);
    EXPECT_EQ(scene->getContinueDialog(), nullptr);
    const CCPoint at(160.f, 240.f);
    for (int touches = 0; scene->getNavigator()->isVisible() && touches < 10; ++touches) {
        TouchInput::began(1, at);
        TouchInput::ended(1, at);
    }
    EXPECT_EQ(scene->getRannyu(), nullptr) << "no intrusion effect on the endless road";
    host.advance(0.6f);
    ASSERT_NE(scene->getContinueDialog(), nullptr);
    EXPECT_TRUE(scene->getContinueDialog()->isOpen());
}

} // namespace
} // namespace ccb_test
