// The league against the local game server: the sample pack's rank league battle menu leads to
// the league top, which is filled from the server's league reply, asked once per league state.

#include <gtest/gtest.h>

#include <algorithm>

#include "Classes/ccb/SceneServerTest.h"
#include "battle/pvp/PvpGachaManager.h"
#include "battle/pvp/PvpMessageManager.h"
#include "battle/pvp/PvpRankLeagueInfoManager.h"
#include "battle/pvp/PvpRewardManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/obj/CCBObjButtonXL.h"
#include "ccb/scene/CCBSceneManager.h"
#include "ccb/scene/pvp/CCBScenePvpDailyBattleMenu.h"
#include "ccb/scene/pvp/CCBScenePvpRankLeagueBattleMenu.h"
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
        CCBScenePvpRankLeagueBattleMenu::m_bScrollSaveFlag = false;
        SceneServerTest::TearDown();
    }
    template <class T> static T* running()
    {
        CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
        return scene && scene->getChildrenCount() > 0
                   ? dynamic_cast<T*>(static_cast<CCNode*>(scene->getChildren()->objectAtIndex(0)))
                   : nullptr;
    }
    // From the rank league battle menu through its league row to a built league top.
    CCBScenePvpDailyBattleMenu* reachLeagueTop()
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene(CCBScenePvpDailyBattleMenu::kBattleMenu, "SceneIn",
                                                            nullptr);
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
    EXPECT_EQ(PvpGachaManager::getInstance()->getPvpGachaPoint(), 350);
    EXPECT_NE(top->getRankingPanel(), nullptr) << "status 1 at the rank limit: the ranking panel";
    EXPECT_EQ(top->getMenuButton(0), nullptr) << "no rank-up open";
    const size_t first = leagueRequests();
    EXPECT_EQ(first, 1u);

    top = reachLeagueTop();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(leagueRequests(), first) << "the league state is kept";
}

} // namespace
} // namespace ccb_test
