// The endless road against the local game server with the sample pack's scene files: the
// endless menu through the detail and the condition to the offline confirmation, and the
// reward scene's continue question sending the next run's start.

#include <gtest/gtest.h>

#include "Classes/ccb/SceneServerTest.h"
#include "battle/pvp/PvpEndlessBattleInfoManager.h"
#include "battle/pvp/PvpRankLeagueInfoManager.h"
#include "battle/pvp/PvpRetryManager.h"
#include "battle/pvp/PvpRewardManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/CCBObjButtonXL.h"
#include "ccb/scene/pvp/CCBScenePvpCampainReward.h"
#include "ccb/scene/pvp/CCBScenePvpEndlessBattleCondition.h"
#include "ccb/scene/pvp/CCBScenePvpEndlessBattleMenu.h"
#include "ccb/scene/pvp/CCBScenePvpEndlessDetailMenu.h"
#include "engine/core/CCScene.h"

namespace ccb_test {
namespace {

using namespace engine;

class PvpEndlessServerTest : public SceneServerTest {
protected:
    void SetUp() override
    {
        SceneServerTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        useServerFixtures();
        PvpSetupManager* pvp = PvpSetupManager::createInstance();
        pvp->setMonsterDataToTeamArray_(0, 0, 1, 0, 0);
        pvp->partySlot = 0;
    }
    void TearDown() override
    {
        PvpSetupManager::deleteInstance();
        PvpEndlessBattleInfoManager::deleteInstance();
        PvpRewardManager::deleteInstance();
        PvpRankLeagueInfoManager::deleteInstance();
        PvpRetryManager::deleteInstance();
        SceneServerTest::TearDown();
    }
    template <class T>
    T* shown()
    {
        CCScene* running = host.director()->getRunningScene();
        return running && running->getChildrenCount()
                   ? dynamic_cast<T*>(static_cast<CCNode*>(running->getChildren()->objectAtIndex(0)))
                   : nullptr;
    }
    static std::string shownScene() { return CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(); }
    std::string log() { return server.command(R"({"cmd":"log"})"); }
};

TEST_F(PvpEndlessServerTest, TheOpenEventLeadsThroughDetailAndConditionToTheConfirmation)
{
    CCBSceneManager::sharedCCBSceneManager()->openScene(CCBScenePvpEndlessBattleMenu::kFile, nullptr, nullptr);
    // One of the fixture's two events is open: its detail opens at once.
    CCBScenePvpEndlessDetailMenu* detail = nullptr;
    ASSERT_TRUE(waitFor([&] {
        detail = shown<CCBScenePvpEndlessDetailMenu>();
        return detail && detail->getStartButton();
    }));
    EXPECT_EQ(PvpEndlessBattleInfoManager::getInstance()->selectedCampaignId, 7);
    ASSERT_TRUE(detail->isEnoughGold());
    detail->pressedButton(detail->getStartButton(), 0);
    CCBScenePvpEndlessBattleCondition* condition = nullptr;
    ASSERT_TRUE(waitFor([&] {
        condition = shown<CCBScenePvpEndlessBattleCondition>();
        return condition && condition->getPopUp() && condition->isTouchEnabled();
    }));
    EXPECT_EQ(PvpSetupManager::getInstance()->battleKind, 9);
    condition->getPopUp()->pressedOk(nullptr, 0);
    ASSERT_TRUE(waitFor([&] { return shownScene() == "pvp/CCBScenePvpBattleOfflinePlayerConfirm.ccbi"; }));
    // Best streak 10 in steps of 3 with three groups: the last block, battles 7 to 9.
    EXPECT_EQ(PvpEndlessBattleInfoManager::getInstance()->startBattleNum, 7);
}

TEST_F(PvpEndlessServerTest, TheContinueQuestionSendsTheNextRunAndOpensTheVersusIntro)
{
    PvpSetupManager::getInstance()->battleKind = 9;
    PvpEndlessBattleInfoManager* endless = PvpEndlessBattleInfoManager::createInstance();
    pvpendlessbattledata::endlesseventdata event;
    event.campaignId = 7;
    event.info.maxBattleCount = 30;
    event.rewards[10] = {};
    endless->eventList = {event};
    endless->selectedCampaignId = 7;
    endless->startBattleNum = 1;
    pvprewarddata::pvprewarddatastruct reward;
    reward.kind = 1;
    reward.name = "Tower";
    reward.itemName = "100 gold";
    PvpRewardManager::createInstance()->rewardList = {reward};
    CCBSceneManager::sharedCCBSceneManager()->openScene(CCBScenePvpCampainReward::kFile, nullptr, nullptr);
    CCBScenePvpCampainReward* scene = nullptr;
    ASSERT_TRUE(waitFor([&] {
        scene = shown<CCBScenePvpCampainReward>();
        return scene && scene->getRewardDialog() && scene->getRewardDialog()->isOpen();
    }));
    scene->pressedDialogButtonName("join_close_button");
    ASSERT_TRUE(waitFor([&] { return scene->getContinueDialog() && scene->getContinueDialog()->isOpen(); }));
    scene->pressedDialogButtonName("endless_continue_yes");
    ASSERT_TRUE(waitFor([&] { return shownScene() == "pvp/CCBScenePvpBattleStart.ccbi"; }));
    const std::string sent = log();
    for (const char* key : {"\"campaign_id\":7", "\"start_battle_num\":11", "\"is_gold\":0"}) {
        EXPECT_NE(sent.find(key), std::string::npos) << key;
    }
    EXPECT_EQ(sent.find("\"refused\""), std::string::npos);
}

} // namespace
} // namespace ccb_test
