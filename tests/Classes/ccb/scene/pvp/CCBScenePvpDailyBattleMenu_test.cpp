// The league top: the layout table by rank-up and ranking stage, the rows and their order,
// the request chain with and without a PvP session, the battle starts with their dialogs,
// the ranking result show, and the back key.

#include <gtest/gtest.h>

#include "Classes/ccb/FingerTouch.h"
#include "Classes/ccb/PvpMenuSceneFile.h"
#include "Classes/ccb/SceneTest.h"
#include "battle/pvp/PvpGachaManager.h"
#include "battle/pvp/PvpMessageManager.h"
#include "battle/pvp/PvpRankLeagueInfoManager.h"
#include "battle/pvp/PvpRewardManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/CCBObjButtonXL.h"
#include "ccb/obj/CCBObjIconBadge.h"
#include "ccb/scene/pvp/CCBScenePvpDailyBattleMenu.h"
#include "ccb/sceneparts/CCBScenePartsCommonListView.h"
#include "ccb/sceneparts/CCBScenePartsPvpEffectKami.h"
#include "ccb/sceneparts/CCBScenePartsPvpRankLeagueInfoPanel.h"
#include "ccb/sceneparts/CCBScenePartsPvpRankingInfoPanel.h"
#include "ccb/sceneparts/CCBScenePartsPvpRankingResult.h"
#include "ccb/sceneparts/CCBScenePartsSupportMessage.h"
#include "engine/base/CCValue.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/platform/CCFileUtils.h"
#include "support/TestPaths.h"

namespace ccb_test {
namespace {

using namespace engine;

const char* const kTop = "pvp/CCBScenePvpDailyBattleMenu.ccbi";

// A league reply: rank 3 of 5, limit rank 3 unless given.
std::string leagueReply(bool rankup, int status, int rank = 3, int limit = 3, int gachaCost = 100)
{
    return "{\"result_code\": 1, \"leaguebattle_info\": {\"pvp_rank\": " + std::to_string(rank) +
           ", \"max_pvp_rank\": 5, \"rating\": 250, \"rankup_border_list\": [0, 100, 200, 300, 400, 500],"
           " \"ticket_count\": 3, \"max_ticket_count\": 5, \"rankup_enable\": " +
           std::to_string(rankup ? 1 : 0) + ", \"use_gacha_point\": " + std::to_string(gachaCost) +
           ", \"now_user_gacha_point\": 350, \"now_open_gacha\": 2},"
           " \"ranking_score\": {\"event_status\": " +
           std::to_string(status) + ", \"rank\": " + std::to_string(limit) +
           ", \"ranking_number\": 4, \"win\": 2, \"lose\": 1, \"daily_result\": [1, 2]},"
           " \"navigate_message\": {}}";
}

class LeagueTopTest : public SceneTest {
protected:
    LeagueTopTest()
    {
        writeSceneFile(CCBObjButtonXL::kFile, "CCBObjButtonXL", [](SceneFileWriter& file) {
            file.root().set("contentSize", SceneValue::size(300, 50));
            file.root().add(SceneNode("CCControlButton")
                                .member(kSceneTargetDocumentRoot, "_ccbButton")
                                .set("preferedSize", SceneValue::size(300, 50)));
            file.root().add(SceneNode("CCLabelTTF").member(kSceneTargetDocumentRoot, "_ccbLabel"));
            file.root().add(SceneNode("CCBFile")
                                .member(kSceneTargetDocumentRoot, "_ccbMonsterCount")
                                .set("ccbFile", SceneValue::ccbFile("interface/obj/CCBObjIconBadge.ccb")));
        });
        writeSceneFile(CCBObjIconBadge::kFile, "CCBObjIconBadge", [](SceneFileWriter& file) {
            file.root().add(SceneNode("CCScale9Sprite").member(kSceneTargetDocumentRoot, "_ccbBadgeFrame"));
            file.root().add(SceneNode("CCLabelTTF").member(kSceneTargetDocumentRoot, "_ccbBadgeNumber"));
        });
        writeSceneFile(CCBScenePartsPvpRankLeagueInfoPanel::kFile, "CCBScenePartsPvpRankLeagueInfoPanel",
                       [](SceneFileWriter& f) {
                           f.root().add(SceneNode("CCBDialogBtnObj")
                                            .member(kSceneTargetDocumentRoot, "_PanelButton")
                                            .add(SceneNode("CCControlButton")
                                                     .set("preferedSize", SceneValue::size(80, 30))));
                       });
        for (const char* effect : {"CCBScenePartsPvpRankingResult", "CCBScenePartsPvpEffectKami"}) {
            writeSceneFile(std::string("interface/sceneparts/pvp/") + effect + ".ccbi", effect,
                           [](SceneFileWriter& f) { f.addSequence("SceneIn", 1.f); });
        }
        writeSceneFile("interface/sceneparts/CCBScenePartsSupportMessage.ccbi", "CCBScenePartsSupportMessage",
                       [](SceneFileWriter& f) {
                           f.root().add(SceneNode("CCLabelBMFont").member(kSceneTargetDocumentRoot, "_message"));
                       });
        writeSceneFile(std::string("interface/scene/") + kTop, "CCBScenePvpDailyBattleMenu", [](SceneFileWriter& file) {
            pvpMenuSceneBase(file);
            file.root().add(
                SceneNode("CCBFile")
                    .member(kSceneTargetDocumentRoot, "_EffectRankingResult")
                    .set("ccbFile", SceneValue::ccbFile("interface/sceneparts/pvp/CCBScenePartsPvpRankingResult.ccb")));
            file.root().add(
                SceneNode("CCBFile")
                    .member(kSceneTargetDocumentRoot, "_EffectKami")
                    .set("ccbFile", SceneValue::ccbFile("interface/sceneparts/pvp/CCBScenePartsPvpEffectKami.ccb")));
        });
        for (const char* next : {CCBScenePvpDailyBattleMenu::kOfflineConfirm, CCBScenePvpDailyBattleMenu::kHistory,
                                 CCBScenePvpDailyBattleMenu::kBattleMenu, "pvp/CCBScenePvpLeagueShowRanking.ccbi",
                                 "CCBSceneMyPage.ccbi"}) {
            writeScene(next);
        }
        loadSave("{\"player\": {\"usrId\": 1, \"tutorial\": 100, \"first_pvp\": 20}}");
        http->answer("pvp/load/getPvpInfo", FakeHttpAnswer::respond("{\"result_code\": 1}"));
        http->answer("pvp/party/get_party_list", FakeHttpAnswer::respond("{\"result_code\": 1}"));
        answerLeague(false, 0);
    }
    ~LeagueTopTest() override
    {
        PvpSetupManager::deleteInstance();
        PvpRankLeagueInfoManager::deleteInstance();
        PvpGachaManager::deleteInstance();
        PvpRewardManager::deleteInstance();
        PvpMessageManager::deleteInstance();
    }
    void answerLeague(bool rankup, int status, int rank = 3, int limit = 3, int gachaCost = 100)
    {
        http->answer("pvp/load/getLeagueBattleInfo",
                     FakeHttpAnswer::respond(leagueReply(rankup, status, rank, limit, gachaCost)));
    }
    CCBScenePvpDailyBattleMenu* open(float settle = 1.4f)
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene(kTop, nullptr, nullptr);
        host.tick();
        host.advance(settle);
        CCScene* running = host.director()->getRunningScene();
        return running ? dynamic_cast<CCBScenePvpDailyBattleMenu*>(
                             static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                       : nullptr;
    }
    // A fresh league state each time, so the league is asked again.
    CCBScenePvpDailyBattleMenu* openFresh(bool rankup, int status, int rank = 3, int limit = 3)
    {
        PvpRankLeagueInfoManager::deleteInstance();
        answerLeague(rankup, status, rank, limit);
        return open();
    }
    size_t sentCount(const std::string& path)
    {
        size_t n = 0;
        for (const auto& sent : http.fake().sent()) {
            n += sent.url.find(path) != std::string::npos ? 1 : 0;
        }
        return n;
    }
    static std::string shownScene() { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }
    static int shownParameter()
    {
        CCScene* running = CCDirector::sharedDirector()->getRunningScene();
        auto* scene = running ? dynamic_cast<CCBSceneLayer*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                              : nullptr;
        auto* value = scene ? dynamic_cast<CCInteger*>(scene->getSceneParameter()) : nullptr;
        return value ? value->getValue() : -1;
    }
    void press(DialogObj* dialog, const char* name)
    {
        pressButton(dialog, name);
        settle();
    }
};

TEST_F(LeagueTopTest, LayoutStatesPlaceThePanelsAndRows)
{
    struct Case {
        bool rankup;
        int status, rank, limit;
        int state;
        float infoY, rankingY, rowBase;
    };
    const Case cases[] = {
        {false, 0, 3, 3, 0, 120, 0, 110},   {false, 1, 2, 3, 1, 245, 515, 140},
        {false, 1, 3, 3, 2, 315, 585, 175}, {false, 2, 3, 3, 3, 315, 585, 180},
        {true, 0, 3, 3, 4, 190, 0, 45},     {true, 1, 2, 3, 5, 310, 580, 80},
        {true, 1, 3, 3, 6, 380, 650, 115},  {true, 2, 3, 3, 7, 380, 650, 120},
        {false, 2, 2, 3, 0, 120, 0, 110},  // tallying, but the player is below the rank limit
    };
    PvpSetupManager::createInstance();
    for (const Case& c : cases) {
        CCBScenePvpDailyBattleMenu* top = openFresh(c.rankup, c.status, c.rank, c.limit);
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(CCBScenePvpDailyBattleMenu::layoutState(), c.state);
        ASSERT_NE(top->getInfoPanel(), nullptr) << c.state;
        EXPECT_FLOAT_EQ(top->getInfoPanel()->getPositionY(), c.infoY) << c.state;
        EXPECT_EQ(top->getRankingPanel() != nullptr, c.rankingY != 0) << c.state;
        if (top->getRankingPanel()) {
            EXPECT_FLOAT_EQ(top->getRankingPanel()->getPositionY(), c.rankingY) << c.state;
        }
        const int rows = c.rankup ? 6 : 5;
        for (int id = c.rankup ? 0 : 1; id <= 5; ++id) {
            ASSERT_NE(top->getMenuButton(id), nullptr) << c.state << " row " << id;
            EXPECT_FLOAT_EQ(top->getMenuButton(id)->getPositionY(), (rows - id) * 64.f + c.rowBase - 30.f)
                << c.state << " row " << id;
        }
        EXPECT_EQ(top->getMenuButton(0) != nullptr, c.rankup);
    }
}

TEST_F(LeagueTopTest, RankupRowIsYellowAndThePrizeBoxBadgeCountsAffordableDraws)
{
    PvpSetupManager::createInstance();
    CCBScenePvpDailyBattleMenu* top = openFresh(true, 0);
    ASSERT_NE(top, nullptr);
    const ccColor3B yellow = top->getMenuButton(0)->getLabel()->getColor();
    EXPECT_EQ(yellow.b, 0);
    EXPECT_EQ(PvpGachaManager::getInstance()->getPvpGachaPoint(), 350);
    EXPECT_EQ(PvpGachaManager::getInstance()->getPvpOneGachaUsePoint(), 100);
    EXPECT_EQ(PvpGachaManager::getInstance()->getPvpNowGachaId(), 2);
    ASSERT_NE(top->getMenuButton(2)->getBadge(), nullptr);
    EXPECT_STREQ(top->getMenuButton(2)->getBadge()->getNumber()->getString(), "3") << "350 / 100";

    PvpRankLeagueInfoManager::deleteInstance();
    answerLeague(false, 0, 3, 3, 0);
    top = open();
    ASSERT_NE(top, nullptr);
    EXPECT_STREQ(top->getMenuButton(2)->getBadge()->getNumber()->getString(), "0") << "no cost: a count of 0";
}

TEST_F(LeagueTopTest, TheWholeChainRunsWithoutASessionAndTheLeagueIsAskedOncePerState)
{
    CCBScenePvpDailyBattleMenu* top = open();
    ASSERT_NE(top, nullptr);
    ASSERT_EQ(sentCount("pvp/load/getPvpInfo"), 1u);
    EXPECT_NE(http.fake().lastSent("pvp/load/getPvpInfo")->body.find("\"first_pvp\":20"), std::string::npos);
    EXPECT_EQ(sentCount("pvp/party/get_party_list"), 1u);
    EXPECT_EQ(sentCount("pvp/load/getLeagueBattleInfo"), 1u);
    ASSERT_NE(PvpSetupManager::getInstance(), nullptr);
    EXPECT_NE(top->getMenuButton(1), nullptr);

    top = open();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(sentCount("pvp/load/getPvpInfo"), 1u) << "the session is kept";
    EXPECT_EQ(sentCount("pvp/load/getLeagueBattleInfo"), 1u) << "the league state is kept";
    EXPECT_NE(top->getMenuButton(1), nullptr);
}

TEST_F(LeagueTopTest, TheSessionLoadStoresTheHpAdjustmentAndZeroWithoutOne)
{
    const struct {
        const char* reply;
        double adjustHp;
    } cases[] = {
        {"{\"result_code\": 1, \"adjust_hp\": 150}", 150},
        {"{\"result_code\": 1}", 0},  // not the fresh session's 100
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        PvpSetupManager::deleteInstance();
        http->answer("pvp/load/getPvpInfo", FakeHttpAnswer::respond(c.reply));
        ASSERT_NE(open(), nullptr);
        ASSERT_NE(PvpSetupManager::getInstance(), nullptr);
        EXPECT_DOUBLE_EQ(PvpSetupManager::getInstance()->adjustHp, c.adjustHp);
    }
}

TEST_F(LeagueTopTest, BattleStartsSetTheKindAndOpenTheConfirmationWith10)
{
    PvpSetupManager::createInstance();
    // No rank-up: the panel button starts a league battle at once.
    CCBScenePvpDailyBattleMenu* top = openFresh(false, 0);
    ASSERT_NE(top, nullptr);
    top->pressedDialogButtonName("decide_button_tag");
    EXPECT_EQ(PvpSetupManager::getInstance()->battleKind, 6);
    host.advance(0.3f);
    EXPECT_EQ(shownScene(), CCBScenePvpDailyBattleMenu::kOfflineConfirm);
    EXPECT_EQ(shownParameter(), 10);

    // With a rank-up open the notice comes first; its OK starts the league battle.
    top = openFresh(true, 0);
    top->pressedDialogButtonName("decide_button_tag");
    settle();
    ASSERT_NE(top->getRankupNotice(), nullptr);
    ASSERT_TRUE(top->getRankupNotice()->isOpen());
    EXPECT_NE(shownScene(), CCBScenePvpDailyBattleMenu::kOfflineConfirm);
    press(top->getRankupNotice(), "key_attend_with_rankup_yes");
    PvpSetupManager* pvp = PvpSetupManager::getInstance();
    EXPECT_EQ(pvp->battleKind, 6);
    EXPECT_EQ(pvp->getBattleStyle(), 6);
    EXPECT_TRUE(pvp->getIsAttackerSide());
    host.advance(0.3f);
    EXPECT_EQ(shownScene(), CCBScenePvpDailyBattleMenu::kOfflineConfirm);

    // The rank-up row's dialog starts kind 7.
    top = openFresh(true, 0);
    top->pressedButton(top->getMenuButton(0)->getButton(), 0);
    settle();
    ASSERT_NE(top->getRankupDialog(), nullptr);
    ASSERT_TRUE(top->getRankupDialog()->isOpen());
    EXPECT_FALSE(top->getInfoPanel() &&
                 !static_cast<CCBScenePartsPvpRankLeagueInfoPanel*>(top->getInfoPanel())->getPanelButton()->isDisenable());
    press(top->getRankupDialog(), "key_party_rankup_yes");
    EXPECT_EQ(PvpSetupManager::getInstance()->battleKind, 7);
    EXPECT_EQ(PvpSetupManager::getInstance()->getBattleStyle(), 7);
    host.advance(0.3f);
    EXPECT_EQ(shownScene(), CCBScenePvpDailyBattleMenu::kOfflineConfirm);
    EXPECT_EQ(shownParameter(), 10);
}

TEST_F(LeagueTopTest, BackKeyCancelsTheRankupDialogAndWaitsForRequests)
{
    PvpSetupManager::createInstance();
    CCBScenePvpDailyBattleMenu* top = openFresh(true, 0);
    ASSERT_NE(top, nullptr);
    top->pressedButton(top->getMenuButton(0)->getButton(), 0);
    settle();
    ASSERT_TRUE(top->getRankupDialog()->isOpen());
    sounds.clear();
    top->keyBackClicked();
    settle();
    EXPECT_FALSE(top->getRankupDialog()->isOpen());
    EXPECT_FALSE(top->isBusy());
    EXPECT_EQ(sounds, std::vector<std::string>{"se_00003"});
    EXPECT_EQ(shownScene(), kTop) << "the dialog was cancelled, the scene stays";

    // While a request is in flight the key does nothing.
    PvpRankLeagueInfoManager::deleteInstance();
    http->hold(true);
    top = open(0.5f);
    ASSERT_NE(top, nullptr);
    ASSERT_EQ(http->pending(), 1u);
    top->keyBackClicked();
    host.advance(0.3f);
    EXPECT_EQ(shownScene(), kTop);
    http->hold(false);
    http->releaseAll();
    host.advance(0.5f);
    top->keyBackClicked();
    host.advance(0.3f);
    EXPECT_EQ(shownScene(), CCBScenePvpDailyBattleMenu::kBattleMenu);
}

TEST_F(LeagueTopTest, AnEndedRankingPlaysBothEffectsThenTheNavigatorThenTheMenu)
{
    PvpSetupManager::createInstance();
    answerLeague(false, 4);
    CCBScenePvpDailyBattleMenu* top = open(0.2f);
    ASSERT_NE(top, nullptr);
    ASSERT_NE(top->getRankingResult(), nullptr);
    ASSERT_NE(top->getEffectKami(), nullptr);
    EXPECT_TRUE(top->getRankingResult()->isVisible());
    EXPECT_FALSE(top->getEffectKami()->isVisible());
    EXPECT_EQ(top->getMenuButton(1), nullptr) << "no menu during the show";
    host.advance(1.9f);
    EXPECT_TRUE(top->getEffectKami()->isVisible()) << "2.0 s after the first";
    EXPECT_TRUE(top->getRankingResult()->m_isFinished);
    EXPECT_FALSE(top->getEffectKami()->m_isFinished);
    host.advance(1.05f);
    EXPECT_TRUE(top->getEffectKami()->m_isFinished);
    EXPECT_EQ(top->getNavigator(), nullptr) << "0.4 s after both have finished";
    host.advance(0.45f);
    ASSERT_NE(top->getNavigator(), nullptr);
    EXPECT_TRUE(top->getNavigator()->isVisible());
    EXPECT_EQ(top->getNavigator()->getNowMessage(), 77);

    // Touches turn the pages; after the last the menu is built, without a ranking panel.
    for (int i = 0; i < 5 && top->getNavigator()->isVisible(); ++i) {
        top->ccTouchBegan(nullptr, nullptr);
    }
    host.advance(0.3f);
    EXPECT_FALSE(top->getNavigator()->isVisible());
    EXPECT_NE(top->getMenuButton(1), nullptr);
    EXPECT_EQ(top->getRankingPanel(), nullptr);
}

} // namespace
} // namespace ccb_test

namespace ccb_test {
namespace {

// The sample pack's league scenes bind their parts and build their rows.
TEST_F(LeagueTopTest, TheSamplePacksLeagueScenesBuildTheirRows)
{
    CCFileUtils::sharedFileUtils()->setSearchPaths({testing_support::packDir() + "/Published-iOS-EN/", res.path()});
    PvpSetupManager::createInstance();
    CCBScenePvpDailyBattleMenu* top = openFresh(true, 1);
    ASSERT_NE(top, nullptr);
    ASSERT_NE(top->getInfoPanel(), nullptr);
    EXPECT_NE(static_cast<CCBScenePartsPvpRankLeagueInfoPanel*>(top->getInfoPanel())->getPanelButton(), nullptr);
    EXPECT_NE(top->getRankingPanel(), nullptr);
    EXPECT_NE(top->getRankingResult(), nullptr);
    EXPECT_NE(top->getEffectKami(), nullptr);
    for (int id = 0; id <= 5; ++id) {
        EXPECT_NE(top->getMenuButton(id), nullptr) << id;
    }
}

// In every layout state the sample pack's panels and rows lie clear of each other in the list:
// the info panel's button and each row's button, scrolled into the window, take a finger on
// their centre.
TEST_F(LeagueTopTest, TheSamplePacksPanelButtonAndRowsTakeATapWhereTheyAreDrawnInEveryState)
{
    CCFileUtils::sharedFileUtils()->setSearchPaths({testing_support::packDir() + "/Published-iOS-EN/", res.path()});
    PvpSetupManager::createInstance();
    const struct {
        bool rankup;
        int status, rank;
    } cases[] = {{false, 0, 3}, {false, 1, 2}, {false, 1, 3}, {false, 2, 3},
                 {true, 0, 3},  {true, 1, 2},  {true, 1, 3},  {true, 2, 3}};
    for (const auto& c : cases) {
        CCBScenePvpDailyBattleMenu* top = openFresh(c.rankup, c.status, c.rank);
        ASSERT_NE(top, nullptr);
        const int state = CCBScenePvpDailyBattleMenu::layoutState();
        const auto taps = tapsOnEachListControl(top->getListView());
        EXPECT_EQ(taps.size(), c.rankup ? 7u : 6u) << "the rows and the panel's button, state " << state;
        for (const auto& [control, taker] : taps) {
            EXPECT_EQ(taker, control) << "state " << state << ": " << control->getLookupName() << " of item "
                                      << control->getParent()->getTag();
        }
    }
}

} // namespace
} // namespace ccb_test
