// The two league result screens: the promotion result (emblems, its timeline, the guide's
// comment and leaving) and the league battle result (tap steps, the rank-up notice, the
// ranking slide and leaving), with their sample-pack files.

#include <gtest/gtest.h>

#include <algorithm>

#include "Classes/ccb/SceneTest.h"
#include "Classes/ccb/TestSoundBank.h"
#include "battle/pvp/PvpMessageManager.h"
#include "battle/pvp/PvpRankLeagueInfoManager.h"
#include "battle/pvp/PvpRewardManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/scene/pvp/CCBScenePvpBattleResultPromoteIn.h"
#include "ccb/scene/pvp/CCBScenePvpRankLeagueBattleResult.h"
#include "ccb/sceneparts/CCBScenePartsPvpRankLeagueBattleResult.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsPvpRankingBattleResult.h"
#include "ccb/sceneparts/CCBScenePartsSupportMessage.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCScene.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/sprites/CCSprite.h"
#include "engine/textures/CCTexture2D.h"
#include "support/TestImages.h"
#include "support/TestPaths.h"

namespace ccb_test {
namespace {

using namespace engine;

const char* const kRewardScene = "pvp/CCBScenePvpCampainReward.ccbi";
const char* const kLeagueMenu = "pvp/CCBScenePvpDailyBattleMenu.ccbi";
const char* const kPanelFile = "interface/sceneparts/pvp/CCBScenePartsPvpRankLeagueBattleResult.ccbi";
const char* const kWinMark = "interface/sceneparts/pvp/CCBScenePartsPvpResultdetailWin.ccbi";
const char* const kLoseMark = "interface/sceneparts/pvp/CCBScenePartsPvpResultdetailLose.ccbi";
const CCPoint kSomewhere(160, 240);

class LeagueResultScenesTest : public SceneTest {
protected:
    LeagueResultScenesTest()
    {
        writeStrings("\"CCBSCENEPVPRANKLEAGUEBATTLERESULT_513_0_135\" = \"Rank-up battle open\";\n"
                     "\"CCBSCENEPARTSCAPTION_147_0_135\" = \"League result\";\n");
        for (int n = 1; n <= 8; ++n) {
            // The emblem's width tells its number.
            res.write(emblemFile(n), testing_support::pngBytes(10 + n, 10));
        }
        res.write("images/layout/bg_arena.png", testing_support::pngBytes(32, 48));
        res.write("images/layout/bg_arena_2.png", testing_support::pngBytes(32, 48));
        res.write("images/layout/base_popup.png", testing_support::pngBytes(40, 40));
        writeSceneFile("interface/sceneparts/CCBScenePartsSupportMessage.ccbi", "CCBScenePartsSupportMessage",
                       [](SceneFileWriter& file) {
                           file.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, "_message"));
                       });
        writeSceneFile(std::string("interface/scene/") + CCBScenePvpBattleResultPromoteIn::kFile,
                       "CCBScenePvpBattleResultPromoteIn", [](SceneFileWriter& file) {
                           file.addSequence("SceneUp", 1.f);
                           file.addSequence("SceneStay", 1.f);
                           chrome(file);
                           for (const char* sprite : {"_SpritePromoteBefore", "_SpritePromoteAfter", "_backGround"}) {
                               file.root().add(SceneNode("CCSprite").member(kSceneTargetDocumentRoot, sprite));
                           }
                       });
        auto markIn = [](SceneFileWriter& f) { f.addSequence("SceneIn", 0.5f); };
        writeSceneFile(kWinMark, "CCBScenePartsPvpResultdetailWin", markIn);
        writeSceneFile(kLoseMark, "CCBScenePartsPvpResultdetailLose", markIn);
        writeSceneFile(kPanelFile, "CCBScenePartsPvpRankLeagueBattleResult", [](SceneFileWriter& f) {
            f.root().add(SceneNode("CCBFile").member(kSceneTargetDocumentRoot, "_ccbWin").set("ccbFile", SceneValue::ccbFile(kWinMark)));
            f.root().add(SceneNode("CCBFile").member(kSceneTargetDocumentRoot, "_ccbLose").set("ccbFile", SceneValue::ccbFile(kLoseMark)));
            f.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, "_UserLeaguePoint"));
        });
        writeSceneFile(std::string("interface/scene/") + CCBScenePvpRankLeagueBattleResult::kFile,
                       "CCBScenePvpRankLeagueBattleResult", [](SceneFileWriter& file) {
                           for (const char* name : {"SceneIn", "SceneOut", "SceneOutQuest"}) {
                               file.addSequence(name, 0.3f);
                           }
                           file.addSequence("SceneIdle", 1.f);
                           file.chain("SceneIn", "SceneIdle");
                           chrome(file);
                           file.root().add(SceneNode("CCSprite").member(kSceneTargetDocumentRoot, "_backGround"));
                           file.root().add(SceneNode("CCBFile")
                                               .member(kSceneTargetDocumentRoot, "_ccbResultPop")
                                               .set("position", SceneValue::position(160, 250))
                                               .set("ccbFile", SceneValue::ccbFile(kPanelFile)));
                       });
        writeScene(kRewardScene);
        writeScene(kLeagueMenu);
        writeScene("CCBSceneMyPage.ccbi");

        pvp = PvpSetupManager::createInstance();
        league = PvpRankLeagueInfoManager::createInstance();
        PvpRewardManager::createInstance();
        league->rankupBorderList = {0, 100, 300, 600};
        league->maxPvpRank = 8;
        league->pvpRank = 3;
        league->oldLeaguePoint = 100;
        league->newLeaguePoint = 130;
    }
    ~LeagueResultScenesTest() override
    {
        PvpSetupManager::deleteInstance();
        PvpRankLeagueInfoManager::deleteInstance();
        PvpRewardManager::deleteInstance();
        PvpMessageManager::deleteInstance();
        PvpMessageManager::m_messageDataList.clear();
    }

    static void chrome(SceneFileWriter& file)
    {
        file.root().add(SceneNode("CCBScenePartsFooter").member(kSceneTargetDocumentRoot, "_ccbFooter"));
        file.root().add(SceneNode("CCBScenePartsCaption").member(kSceneTargetDocumentRoot, "_ccbCaption"));
    }
    static std::string emblemFile(int n)
    {
        return "images/layout/pvp_promote_icon_0" + std::to_string(n) + ".png";
    }
    static int emblemOf(CCSprite* sprite)
    {
        return sprite && sprite->getTexture() ? static_cast<int>(sprite->getTexture()->getPixelsWide()) - 10 : -1;
    }
    // The picture's path below the resource folder.
    static std::string picture(CCSprite* sprite)
    {
        const std::string path = sprite && sprite->getTexture() ? sprite->getTexture()->getPath() : "";
        const size_t images = path.rfind("images/");
        return images == std::string::npos ? path : path.substr(images);
    }
    template <class T> T* open(const char* file)
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene(file, nullptr, nullptr);
        host.tick();
        CCScene* running = host.director()->getRunningScene();
        return running && running->getChildrenCount() > 0
                   ? dynamic_cast<T*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                   : nullptr;
    }
    static std::string shownScene() { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }
    void setRewardLeft(bool left)
    {
        PvpRewardManager::getInstance()->rewardList.resize(left ? 1 : 0);
    }
    void expectSession(bool kept, const char* what)
    {
        EXPECT_EQ(PvpSetupManager::getInstance() != nullptr, kept) << what;
        EXPECT_EQ(PvpRewardManager::getInstance() != nullptr, kept) << what;
    }
    int count(const std::string& cue) const { return static_cast<int>(std::count(sounds.begin(), sounds.end(), cue)); }

    PvpSetupManager* pvp = nullptr;
    PvpRankLeagueInfoManager* league = nullptr;
};

// ---- Promotion result ----

TEST_F(LeagueResultScenesTest, PromotionEmblemsFollowTheOutcomeAndAreKeptToTheEightRanks)
{
    struct Case {
        const char* what;
        int result, rank, maxRank, before, after;
        const char* timeline;
    };
    const Case cases[] = {
        {"a win from rank 3 to rank 4", 1, 4, 8, 3, 4, "SceneUp"},
        {"a loss at rank 3", 2, 3, 8, 3, 3, "SceneStay"},
        {"the rank is held to the highest rank", 1, 6, 5, 4, 5, "SceneUp"},
        {"a win at rank 1 has no emblem 0", 1, 1, 8, 1, 1, "SceneUp"},
        {"a rank above 8", 2, 9, 9, 8, 8, "SceneStay"},
        {"rank 0", 2, 0, 0, 1, 1, "SceneStay"},
    };
    for (const Case& c : cases) {
        pvp->setBattleResult(c.result);
        league->pvpRank = c.rank;
        league->maxPvpRank = c.maxRank;
        auto* scene = open<CCBScenePvpBattleResultPromoteIn>(CCBScenePvpBattleResultPromoteIn::kFile);
        ASSERT_NE(scene, nullptr) << c.what;
        EXPECT_EQ(emblemOf(scene->getSpriteBefore()), c.before) << c.what;
        EXPECT_EQ(emblemOf(scene->getSpriteAfter()), c.after) << c.what;
        EXPECT_EQ(scene->getSpriteBefore()->getOpacity(), 255) << c.what;
        EXPECT_EQ(scene->getSpriteAfter()->getOpacity(), 0) << c.what;
        EXPECT_STREQ(scene->getAnimationManager()->getRunningSequenceName(), c.timeline) << c.what;
        EXPECT_EQ(picture(scene->getBackGround()), "images/layout/bg_arena_2.png") << c.what;
    }
}

TEST_F(LeagueResultScenesTest, PromotionTapsWaitForTheGuideWhoSlidesInAndComments)
{
    PvpMessageManager::createInstance();
    PvpMessageManager::m_messageDataList = {{1, "MS_RANKUP_WIN_4_1", "Promoted", 0},
                                            {2, "MS_RANKUP_WIN_4_2", "Well done", 0},
                                            {3, "MS_RANKUP_LOSE_1", "Next time", 0}};
    for (int result : {1, 2}) {
        pvp->setBattleResult(result);
        league->pvpRank = 4;
        auto* scene = open<CCBScenePvpBattleResultPromoteIn>(CCBScenePvpBattleResultPromoteIn::kFile);
        ASSERT_NE(scene, nullptr);
        host.advance(0.5f);
        host.tap(kSomewhere);
        host.advance(0.4f);
        EXPECT_EQ(scene->getNavigator(), nullptr) << "taps during the timeline do nothing";
        EXPECT_FALSE(scene->isTouchEnabled());
        EXPECT_EQ(shownScene(), CCBScenePvpBattleResultPromoteIn::kFile);

        host.advance(0.2f);
        ASSERT_TRUE(scene->isFinished());
        EXPECT_TRUE(scene->isTouchEnabled());
        CCBScenePartsSupportMessage* navi = scene->getNavigator();
        ASSERT_NE(navi, nullptr);
        const float width = CCDirector::sharedDirector()->getWinSize().width;
        EXPECT_GT(navi->getPositionX(), 0.5f * width) << "still sliding in from the right";
        EXPECT_FLOAT_EQ(navi->getPositionY(), 123.f);
        EXPECT_EQ(navi->getZOrder(), 999);
        EXPECT_EQ(navi->getNowMessage(), result == 1 ? 72 : 73);
        host.advance(0.35f);
        EXPECT_FLOAT_EQ(navi->getPositionX(), 0.5f * width) << "slid left by one window width";
        auto* line = dynamic_cast<CCLabelBMFont*>(navi->getChildren()->objectAtIndex(0));
        ASSERT_NE(line, nullptr);
        EXPECT_STREQ(line->getString(), result == 1 ? "Promoted" : "Next time");
        if (result == 1) {
            host.tap(kSomewhere);
            EXPECT_STREQ(line->getString(), "Well done");
        }
        host.tap(kSomewhere);  // no line left
        host.tap(kSomewhere);  // the leave is already due
        host.advance(0.15f);
        EXPECT_EQ(shownScene(), CCBScenePvpBattleResultPromoteIn::kFile) << "leaves 0.2 s after the last line";
        host.advance(0.1f);
        EXPECT_EQ(shownScene(), kLeagueMenu);
        pvp = PvpSetupManager::createInstance();
        PvpRewardManager::createInstance();
    }
}

TEST_F(LeagueResultScenesTest, BothScenesLeaveForTheRewardsOrDropTheSessionForTheLeagueMenu)
{
    struct Case {
        bool rewardLeft;
        const char* next;
    };
    for (const Case& c : {Case{true, kRewardScene}, Case{false, kLeagueMenu}}) {
        const char* what = c.rewardLeft ? "rewards left" : "no rewards";
        setRewardLeft(c.rewardLeft);
        pvp->setBattleResult(2);
        auto* promote = open<CCBScenePvpBattleResultPromoteIn>(CCBScenePvpBattleResultPromoteIn::kFile);
        ASSERT_NE(promote, nullptr);
        host.advance(1.1f);
        host.tap(kSomewhere);
        host.advance(0.3f);
        EXPECT_EQ(shownScene(), c.next) << "promotion, " << what;
        expectSession(c.rewardLeft, what);

        pvp = PvpSetupManager::getInstance() ? PvpSetupManager::getInstance() : PvpSetupManager::createInstance();
        PvpRewardManager::createInstance();
        setRewardLeft(c.rewardLeft);
        pvp->battleKind = 6;
        auto* result = open<CCBScenePvpRankLeagueBattleResult>(CCBScenePvpRankLeagueBattleResult::kFile);
        ASSERT_NE(result, nullptr);
        host.advance(0.4f);
        sounds.clear();
        host.tap(kSomewhere);
        EXPECT_EQ(result->getStep(), CCBScenePvpRankLeagueBattleResult::kLeaving);
        host.advance(0.15f);
        EXPECT_TRUE(result->isTouchEnabled()) << "the leave waits 0.2 s";
        host.advance(0.1f);
        EXPECT_FALSE(result->isTouchEnabled());
        EXPECT_EQ(shownScene(), CCBScenePvpRankLeagueBattleResult::kFile) << "\"SceneOut\" runs first";
        host.advance(0.4f);
        EXPECT_EQ(shownScene(), c.next) << "league result, " << what;
        expectSession(c.rewardLeft, what);
        pvp = PvpSetupManager::getInstance() ? PvpSetupManager::getInstance() : PvpSetupManager::createInstance();
        PvpRewardManager::createInstance();
    }
}

TEST_F(LeagueResultScenesTest, PromotionFooterWorksOnlyAfterTheTimelineAndLeavesAtOnce)
{
    pvp->setBattleResult(1);
    auto* scene = open<CCBScenePvpBattleResultPromoteIn>(CCBScenePvpBattleResultPromoteIn::kFile);
    ASSERT_NE(scene, nullptr);
    CCBScenePartsFooter* footer = scene->getFooter();
    ASSERT_NE(footer, nullptr);
    footer->pressedMypage(nullptr);
    host.tick();
    EXPECT_EQ(shownScene(), CCBScenePvpBattleResultPromoteIn::kFile) << "the footer is off during the timeline";
    host.advance(1.1f);
    ASSERT_TRUE(footer->isMenuItemEnabled());
    footer->pressedMypage(nullptr);
    EXPECT_FALSE(scene->isTouchEnabled());
    host.tick();
    EXPECT_EQ(shownScene(), "CCBSceneMyPage.ccbi") << "no out-timeline";
}

// ---- League battle result ----

TEST_F(LeagueResultScenesTest, LeagueResultSetsUpItsChromeAndPanelAndIgnoresBackAndEarlyTaps)
{
    pvp->battleKind = 7;
    pvp->setBattleResult(1);
    auto* scene = open<CCBScenePvpRankLeagueBattleResult>(CCBScenePvpRankLeagueBattleResult::kFile);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(picture(scene->getBackGround()), "images/layout/bg_arena_2.png") << "a rank-up battle";
    EXPECT_FALSE(scene->isTouchEnabled());
    host.tap(kSomewhere);
    EXPECT_EQ(scene->getStep(), CCBScenePvpRankLeagueBattleResult::kWaiting) << "before \"SceneIn\" has ended";
    host.advance(0.4f);
    EXPECT_TRUE(scene->isTouchEnabled());
    scene->keyBackClicked();
    host.advance(0.5f);
    EXPECT_EQ(shownScene(), CCBScenePvpRankLeagueBattleResult::kFile) << "the back key does nothing";

    pvp->battleKind = 6;
    scene = open<CCBScenePvpRankLeagueBattleResult>(CCBScenePvpRankLeagueBattleResult::kFile);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(picture(scene->getBackGround()), "images/layout/bg_arena.png");
}

TEST_F(LeagueResultScenesTest, ATapWhileCountingCompletesTheCountAndAdvancesTheStep)
{
    pvp->battleKind = 6;
    pvp->setBattleResult(1);
    league->pvpRank = 2;  // 100 to 300 points: the gauge moves too
    league->oldLeaguePoint = 110;
    league->newLeaguePoint = 290;
    auto* scene = open<CCBScenePvpRankLeagueBattleResult>(CCBScenePvpRankLeagueBattleResult::kFile);
    ASSERT_NE(scene, nullptr);
    host.advance(0.6f);  // "SceneIn" over and the mark in
    CCBScenePartsPvpRankLeagueBattleResult* panel = scene->getResultPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->isCounting()) << panel->getShownPoints() << " " << panel->getShownGauge();
    sounds.clear();
    host.tap(kSomewhere);
    EXPECT_TRUE(panel->isDone());
    EXPECT_FLOAT_EQ(panel->getShownPoints(), 290.f);
    EXPECT_EQ(count("se_00001"), 1);
    EXPECT_EQ(scene->getStep(), CCBScenePvpRankLeagueBattleResult::kLeaving) << "the same tap advanced";
}

TEST_F(LeagueResultScenesTest, RankUpNoticeThenTheRankingSlidesInWhereThePanelWas)
{
    pvp->battleKind = 6;
    pvp->setBattleResult(1);
    league->nowRankupEnable = true;
    league->setEventStatus(1);
    league->setLimitRank(3);
    league->setWinCount(5);
    league->setLoseCount(2);
    auto* scene = open<CCBScenePvpRankLeagueBattleResult>(CCBScenePvpRankLeagueBattleResult::kFile);
    ASSERT_NE(scene, nullptr);
    host.advance(3.f);
    host.tap(kSomewhere);
    EXPECT_EQ(scene->getStep(), CCBScenePvpRankLeagueBattleResult::kRankupOpen);
    DialogObj* dialog = scene->getRankupDialog();
    ASSERT_NE(dialog, nullptr);
    settle();
    EXPECT_TRUE(dialog->isOpen());
    EXPECT_FLOAT_EQ(dialog->getPositionY(), 220.f) << "on a 480-point screen";
    EXPECT_EQ(buttonNames(dialog), std::vector<std::string>{"ok"});
    EXPECT_EQ(itemText(dialog, "info_1"), "Rank-up battle open");
    host.tap(kSomewhere);
    EXPECT_EQ(scene->getRankupDialog(), dialog) << "taps wait for the notice";

    sounds.clear();
    pressButton(dialog, "ok");
    EXPECT_EQ(count("se_00001"), 1);
    EXPECT_EQ(scene->getStep(), CCBScenePvpRankLeagueBattleResult::kRankingShown);
    CCBScenePartsPvpRankingBattleResult* ranking = scene->getRankingPanel();
    ASSERT_NE(ranking, nullptr);
    const float width = CCDirector::sharedDirector()->getWinSize().width;
    EXPECT_FLOAT_EQ(ranking->getPositionX(), 2.f * width);
    const float height = CCBScenePartsPvpRankingBattleResult::create()->make(5, 2, league->getTurn());
    EXPECT_FLOAT_EQ(ranking->getPositionY(), 250.f + height / 2.f) << "its top half a height above the panel";
    host.advance(0.15f);
    EXPECT_FLOAT_EQ(scene->getResultPanel()->getPositionX(), 160.f + width) << "the panel moved out";
    host.advance(0.5f);
    EXPECT_FLOAT_EQ(ranking->getPositionX(), 160.f) << "where the panel was";

    host.tap(kSomewhere);
    EXPECT_EQ(scene->getStep(), CCBScenePvpRankLeagueBattleResult::kLeaving);
    host.advance(0.35f);
    EXPECT_FLOAT_EQ(ranking->getPositionX(), 160.f + width) << "the ranking leaves to the right";
}

TEST_F(LeagueResultScenesTest, ANewChallengerBattleShowsNeitherTheNoticeNorTheRanking)
{
    pvp->battleKind = 8;
    pvp->setBattleResult(1);
    league->nowRankupEnable = true;
    league->setEventStatus(1);
    league->setLimitRank(1);
    auto* scene = open<CCBScenePvpRankLeagueBattleResult>(CCBScenePvpRankLeagueBattleResult::kFile);
    ASSERT_NE(scene, nullptr);
    host.advance(3.f);
    host.tap(kSomewhere);
    EXPECT_EQ(scene->getStep(), CCBScenePvpRankLeagueBattleResult::kLeaving);
    EXPECT_FALSE(scene->isRankupDialogOpened());
    EXPECT_EQ(scene->getRankingPanel(), nullptr);
}

// ---- Sample pack ----

TEST_F(LeagueResultScenesTest, TheSamplePacksScenesPlayTheirTimelinesAndLeave)
{
    TestSoundBank bank{{{"me_0004", 0, 1000, false}}};
    CCFileUtils::sharedFileUtils()->setSearchPaths({testing_support::packDir() + "/Published-iOS-EN/", res.path()});
    pvp->setBattleResult(1);
    league->pvpRank = 4;
    auto* promote = open<CCBScenePvpBattleResultPromoteIn>(CCBScenePvpBattleResultPromoteIn::kFile);
    ASSERT_NE(promote, nullptr);
    ASSERT_NE(promote->getSpriteBefore(), nullptr);
    ASSERT_NE(promote->getSpriteAfter(), nullptr);
    bool jingle = false;
    for (int i = 0; i < 150 && !promote->isFinished(); ++i) {
        TestSoundBank::advance(host, 0.02f);
        jingle = jingle || TestSoundBank::jinglePlaying() == "me_0004";
    }
    ASSERT_TRUE(promote->isFinished());
    EXPECT_TRUE(jingle);
    EXPECT_EQ(count("se_00119"), 1);
    ASSERT_NE(promote->getNavigator(), nullptr);

    pvp->battleKind = 6;
    auto* result = open<CCBScenePvpRankLeagueBattleResult>(CCBScenePvpRankLeagueBattleResult::kFile);
    ASSERT_NE(result, nullptr);
    ASSERT_NE(result->getResultPanel(), nullptr);
    host.advance(3.f);
    EXPECT_TRUE(result->getResultPanel()->isDone());
    host.tap(kSomewhere);
    host.advance(1.5f);
    EXPECT_EQ(shownScene(), kLeagueMenu);
}

} // namespace
} // namespace ccb_test
