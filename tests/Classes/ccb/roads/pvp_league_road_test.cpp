// The league against the local game server: the sample pack's rank league battle menu leads to
// the league top, which is filled from the server's league reply, asked once per league state;
// from the PvP top menu on, the league top's ranking row shows the server's rankings.

#include <gtest/gtest.h>

#include <algorithm>

#include "Classes/ccb/SceneServerTest.h"
#include "battle/pvp/PvpEndlessBattleInfoManager.h"
#include "battle/pvp/PvpGachaManager.h"
#include "battle/pvp/PvpMessageManager.h"
#include "battle/pvp/PvpRankLeagueInfoManager.h"
#include "battle/pvp/PvpRewardManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/obj/CCBObjButtonXL.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsButtonPvpHistory.h"
#include "ccb/sceneparts/CCBScenePartsPvpResultlistLose.h"
#include "ccb/scene/pvp/CCBScenePvpDailyBattleMenu.h"
#include "ccb/scene/pvp/CCBScenePvpHistorySelect.h"
#include "ccb/scene/pvp/CCBScenePvpLeagueShowRanking.h"
#include "ccb/scene/pvp/CCBScenePvpRankLeagueBattleMenu.h"
#include "ccb/scene/pvp/CCBScenePvpTrialMenu.h"
#include "ccb/sceneparts/CCBScenePartsButtonFriend.h"
#include "ccb/sceneparts/CCBScenePartsPvpRankingShowPanel.h"
#include "data/KvSaveDataManager.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/core/CCScene.h"
#include "engine/extensions/CCControlButton.h"

namespace ccb_test {
namespace {

using namespace engine;

class LeagueRoadTest : public SceneServerTest {
protected:
    void TearDown() override
    {
        PvpSetupManager::deleteInstance();
        PvpRankLeagueInfoManager::deleteInstance();
        PvpGachaManager::deleteInstance();
        PvpRewardManager::deleteInstance();
        PvpMessageManager::deleteInstance();
        PvpEndlessBattleInfoManager::deleteInstance();
        CCBScenePvpRankLeagueBattleMenu::m_bScrollSaveFlag = false;
        SceneServerTest::TearDown();
    }
    // From the rank league battle menu through its league row to a built league top.
    CCBScenePvpDailyBattleMenu* reachLeagueTop(bool open = true)
    {
        if (open) {
            CCBSceneManager::sharedCCBSceneManager()->openScene(CCBScenePvpDailyBattleMenu::kBattleMenu, "SceneIn",
                                                                nullptr);
        }
        if (!waitFor([] {
                auto* menu = running<CCBScenePvpRankLeagueBattleMenu>();
                return menu && menu->getMenuButton(0);
            })) {
            return nullptr;
        }
        auto* menu = running<CCBScenePvpRankLeagueBattleMenu>();
        menu->pressedButton(menu->getMenuButton(0)->getButton(), 0);
        if (!waitFor([] {
                auto* top = running<CCBScenePvpDailyBattleMenu>();
                return top && top->getMenuButton(1);
            })) {
            return nullptr;
        }
        return running<CCBScenePvpDailyBattleMenu>();
    }
    size_t leagueRequests()
    {
        const std::string line = server.command("{\"cmd\":\"log\"}");
        size_t n = 0;
        for (size_t at = line.find("pvp/load/getLeagueBattleInfo"); at != std::string::npos;
             at = line.find("pvp/load/getLeagueBattleInfo", at + 1)) {
            ++n;
        }
        return n;
    }
};

TEST_F(LeagueRoadTest, TheMenuLeadsToTheLeagueTopFilledFromTheServerAskedOnce)
{
    useServerFixtures();
    PvpSetupManager* pvp = PvpSetupManager::createInstance();
    pvp->playerParties[0].members[0].inventoryId = 0;
    CCBScenePvpDailyBattleMenu* top = reachLeagueTop();
    ASSERT_NE(top, nullptr);
    const PvpRankLeagueInfoManager* league = PvpRankLeagueInfoManager::getInstance();
    ASSERT_NE(league, nullptr);
    EXPECT_EQ(league->leaguePoint, 250);
    EXPECT_EQ(league->ticketCount, 3);
    EXPECT_EQ(league->getEventStatus(), 1);
    EXPECT_EQ(PvpGachaManager::getInstance()->getPvpGachaPoint(), 600) << "the prize box's points, as the box answers";
    EXPECT_NE(top->getRankingPanel(), nullptr) << "status 1 at the rank limit: the ranking panel";
    EXPECT_EQ(top->getMenuButton(0), nullptr) << "no rank-up open";
    const size_t first = leagueRequests();
    EXPECT_EQ(first, 1u);

    top = reachLeagueTop();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(leagueRequests(), first) << "the league state is kept";
}

TEST_F(LeagueRoadTest, FromThePvpTopMenuTheLeagueTopsRankingRowShowsTheServersRankings)
{
    useServerFixtures();
    save()->setFirstTutorialState(FIRST_TUTORIAL_PVP, 30);
    CCBSceneManager::sharedCCBSceneManager()->openScene(CCBScenePvpTrialMenu::kFile, nullptr, nullptr);
    ASSERT_TRUE(waitFor([] {
        auto* menu = running<CCBScenePvpTrialMenu>();
        return menu && (menu->isReady() || menu->isConnectionErrorDialogOpen());
    }));
    auto* menu = running<CCBScenePvpTrialMenu>();
    ASSERT_TRUE(menu->isReady()) << "the top menu's requests passed the server's checks";
    ASSERT_NE(menu->getRowButton(1), nullptr) << "the league row";
    menu->pressedButton(menu->getRowButton(1)->getButton(), 0);
    CCBScenePvpDailyBattleMenu* top = reachLeagueTop(false);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(leagueRequests(), 1u);
    EXPECT_NE(top->getRankingPanel(), nullptr);

    ASSERT_NE(top->getMenuButton(1), nullptr) << "the ranking row";
    top->pressedButton(top->getMenuButton(1)->getButton(), 0);
    ASSERT_TRUE(waitFor([] {
        auto* page = running<CCBScenePvpLeagueShowRanking>();
        return page && (page->getPanel() || page->isConnectionErrorDialogOpen());
    }));
    auto* page = running<CCBScenePvpLeagueShowRanking>();
    CCBScenePartsPvpRankingShowPanel* panel = page->getPanel();
    ASSERT_NE(panel, nullptr) << "the ranking reply passed";
    EXPECT_EQ(panel->getKind(), CCBScenePartsPvpRankingShowPanel::kEventRanking) << "the fixture's event runs";
    EXPECT_TRUE(page->getBar()->isVisible());
    std::vector<std::string> names;
    for (CCBScenePartsButtonFriend* row : panel->getRows()) {
        names.push_back(row->m_ccbUserName->getString());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Kaito", "Lena"}));
    ASSERT_NE(panel->getPrevButton(), nullptr);
    EXPECT_FALSE(panel->getPrevButton()->isDisenable()) << "the fixture has a previous ranking";
    panel->getPrevButton()->pressedButton(panel->getPrevButton()->getButtonObj(), 0);
    ASSERT_FALSE(panel->getRows().empty());
    EXPECT_EQ(std::string(panel->getRows().front()->m_ccbUserName->getString()), "Soren");
    page->getBar()->pressedRightButton(page->getBar()->getButtonRight(), 0);
    ASSERT_FALSE(panel->getRows().empty());
    EXPECT_EQ(std::string(panel->getRows().front()->m_ccbUserName->getString()), "Hana");

    page->pressedBack(nullptr);
    ASSERT_TRUE(waitFor([] {
        auto* back = running<CCBScenePvpDailyBattleMenu>();
        return back && back->getMenuButton(1);
    }));
    EXPECT_EQ(leagueRequests(), 1u) << "the league state lasts: no second league request";
}

TEST_F(LeagueRoadTest, TheLeagueTopsHistoryRowListsTheServersLeagueRecords)
{
    useServerFixtures();
    PvpSetupManager* pvp = PvpSetupManager::createInstance();
    pvp->playerParties[0].members[0].inventoryId = 0;
    CCBScenePvpDailyBattleMenu* top = reachLeagueTop();
    ASSERT_NE(top, nullptr);
    ASSERT_NE(top->getMenuButton(5), nullptr) << "the history row";
    top->pressedButton(top->getMenuButton(5)->getButton(), 0);
    ASSERT_TRUE(waitFor([] {
        auto* history = running<CCBScenePvpHistorySelect>();
        return history && (history->isListShown() || history->getNoRecordDialog());
    }));
    auto* history = running<CCBScenePvpHistorySelect>();
    EXPECT_EQ(history->getHistoryMode(), 6);
    EXPECT_NE(server.command(R"({"cmd":"log"})").find("\"battle_kind_list\":[6]"), std::string::npos);
    ASSERT_EQ(history->getList()->getButtonNum(), 2) << "the fixture's league records";
    CCBScenePartsButtonPvpHistory* row = history->getList()->getButtonTag(1);
    ASSERT_NE(row, nullptr);
    EXPECT_STREQ(row->m_ccbUserName->getString(), "Noa") << "the attacker facing the player";
    EXPECT_TRUE(row->_ccbLose->isVisible());
    EXPECT_EQ(history->getNoRecordDialog(), nullptr);
}

} // namespace
} // namespace ccb_test
