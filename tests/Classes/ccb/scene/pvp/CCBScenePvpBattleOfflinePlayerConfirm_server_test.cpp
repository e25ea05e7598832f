// The offline pre-battle confirmation against the local game server, with the sample pack's
// scene files: from the rival list through the confirm and start requests to the resume file
// and the versus intro; the league tickets spent on the way to the rival list; the endless
// start with its event keys.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "Classes/ccb/SceneServerTest.h"
#include "battle/pvp/PvpEndlessBattleInfoManager.h"
#include "battle/pvp/PvpRankLeagueInfoManager.h"
#include "battle/pvp/PvpRetryManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/scene/pvp/CCBScenePvpBattleOfflinePlayerConfirm.h"
#include "ccb/scene/pvp/CCBScenePvpFriendsList.h"
#include "ccb/sceneparts/CCBScenePartsListButton.h"
#include "ccb/sceneparts/CCBScenePartsListPvpFriendList.h"
#include "data/KvSaveDataManager.h"
#include "data/SavePlayerData.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCScene.h"
#include "engine/extensions/CCControl.h"

namespace ccb_test {
namespace {

using namespace engine;
using Confirm = CCBScenePvpBattleOfflinePlayerConfirm;

class PvpOfflineConfirmServerTest : public SceneServerTest {
protected:
    void SetUp() override
    {
        SceneServerTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        useServerFixtures();
        pvp = PvpSetupManager::createInstance();
        // Party 0 of the box's monsters 1 and 3.
        pvp->setMonsterDataToTeamArray_(0, 0, 1, 0, 0);
        pvp->setMonsterDataToTeamArray_(0, 1, 3, 1, 0);
        pvp->partySlot = 0;
        pvp->setIsAttackerSide(true);
    }
    void TearDown() override
    {
        PvpSetupManager::deleteInstance();
        PvpRankLeagueInfoManager::deleteInstance();
        PvpEndlessBattleInfoManager::deleteInstance();
        PvpRetryManager::deleteInstance();
        for (SavePvpTeamData& party : Confirm::m_localPartyData) {
            party = SavePvpTeamData();
        }
        Confirm::m_nSlot = 0;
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
    // The confirmation shown with its pager, opened as the menus open it.
    Confirm* openConfirm()
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene(Confirm::kFile, nullptr, CCInteger::create(10));
        Confirm* scene = nullptr;
        EXPECT_TRUE(waitFor([&] {
            scene = shown<Confirm>();
            return scene && scene->getScrollLayer() && scene->isTouchEnabled();
        }));
        return scene;
    }
    std::string log() { return server.command(R"({"cmd":"log"})"); }
    bool resumeFileWritten() const { return std::ifstream(host.writable().file("P001.bin")).good(); }

    PvpSetupManager* pvp = nullptr;
};

TEST_F(PvpOfflineConfirmServerTest, TheFreeRoadGoesFromTheRivalListThroughBothRequestsToTheIntro)
{
    pvp->battleKind = 4;
    pvp->setBattleStyle(1);
    pvp->setIsInstantly(true);
    CCBSceneManager::sharedCCBSceneManager()->openScene(CCBScenePvpFriendsList::kFile, "SceneIn", nullptr);
    CCBScenePvpFriendsList* list = nullptr;
    ASSERT_TRUE(waitFor([&] {
        list = shown<CCBScenePvpFriendsList>();
        return list && list->isReady();
    }));
    host.advance(1.f);
    auto* row = dynamic_cast<CCBScenePartsListButton*>(list->getList()->getButtonTag(0));
    ASSERT_NE(row, nullptr);
    list->selectFriendList(row);
    Confirm* scene = nullptr;
    ASSERT_TRUE(waitFor([&] {
        scene = shown<Confirm>();
        return scene && scene->getScrollLayer() && scene->isTouchEnabled();
    }));
    EXPECT_EQ(pvp->defenderUserInfo.userId, 77);
    ASSERT_TRUE(scene->getNextButton()->isEnabled());

    scene->pressedNext(nullptr, CCControlEventTouchUpInside);
    ASSERT_TRUE(waitFor([&] { return scene->getConfirmDialog() && scene->getConfirmDialog()->isOpen(); }));
    EXPECT_EQ(scene->getOwnLeader().leaderLevel, 30);
    EXPECT_EQ(scene->getRivalLeader().leaderLevel, 10);
    EXPECT_EQ(pvp->defenderUserInfo.pvpRank, 4);
    scene->pressedDialogButtonName("confirm_yes");
    ASSERT_TRUE(waitFor([&] { return shownScene() == "pvp/CCBScenePvpBattleStart.ccbi"; }));
    EXPECT_TRUE(resumeFileWritten());
    EXPECT_EQ(pvp->getBattleId(), 900);
    // The player attacks, and the intro names it as the confirmation did: by the save's name and
    // level.
    SavePlayerData player;
    KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&player);
    EXPECT_TRUE(pvp->getIsAttackerSide());
    EXPECT_EQ(pvp->attackerUserInfo.name, player.name);
    EXPECT_EQ(pvp->attackerUserInfo.rank, player.rank);
    const std::string sent = log();
    const size_t confirm = sent.find("pvp/battle/confirmBattle");
    ASSERT_NE(confirm, std::string::npos);
    EXPECT_NE(sent.find("pvp/battle/startBattle", confirm), std::string::npos);
    EXPECT_EQ(sent.find("\"refused\""), std::string::npos) << "both bodies pass the server's check";
    PvpRetryManager::setBattleStatusDefault();
    ASSERT_EQ(PvpRetryManager::createInstance()->readBattleDataPvp(), 0);
    EXPECT_FALSE(PvpRetryManager::getIsBattleOnTheWay() || PvpRetryManager::getIsBattleEndlessStart() ||
                 PvpRetryManager::getIsBattleEndlessAskContinue() || PvpRetryManager::getIsBattleNewChallenger())
        << "the file of a battle start";
}

TEST_F(PvpOfflineConfirmServerTest, AChangedPartyFromTheServerLeavesForTheRivalList)
{
    server.command(R"({"cmd":"result","path":"pvp/battle/startBattle","code":1,"fields":{"changed_party":1}})");
    pvp->battleKind = 2;
    pvp->setBattleStyle(1);
    pvp->defenderUserInfo.userId = 30005;
    Confirm* scene = openConfirm();
    ASSERT_NE(scene, nullptr);
    scene->pressedNext(nullptr, CCControlEventTouchUpInside);
    ASSERT_TRUE(waitFor([&] { return scene->getConfirmDialog() && scene->getConfirmDialog()->isOpen(); }));
    scene->pressedDialogButtonName("confirm_yes");
    ASSERT_TRUE(waitFor([&] { return scene->getChangedDialog() && scene->getChangedDialog()->isOpen(); }));
    EXPECT_FALSE(resumeFileWritten());
    scene->pressedDialogButtonName("dupulicateconfirm_yes");
    ASSERT_TRUE(waitFor([&] { return shownScene() == CCBScenePvpFriendsList::kFile; }));
}

TEST_F(PvpOfflineConfirmServerTest, TheLeagueRoadSpendsTicketsAndLeavesForTheRivalList)
{
    pvp->battleKind = 6;
    PvpRankLeagueInfoManager* league = PvpRankLeagueInfoManager::createInstance();
    league->ticketCount = 5;
    league->useTicketCount = 1;
    Confirm* scene = openConfirm();
    ASSERT_NE(scene, nullptr);
    scene->pressedNext(nullptr, CCControlEventTouchUpInside);
    ASSERT_TRUE(waitFor([&] { return scene->getTicketDialog() && scene->getTicketDialog()->isOpen(); }));
    scene->pressedDialogButtonName("key_pvp_ticket_yes");
    ASSERT_TRUE(waitFor([&] { return shownScene() == CCBScenePvpFriendsList::kFile; }));
    EXPECT_EQ(league->ticketCount, 2) << "the server's three tickets less the battle's one";
    EXPECT_NE(log().find("pvp/battle/enterLeagueBattle"), std::string::npos);
    EXPECT_NE(server.command(R"({"cmd":"player","usrId":"10001"})").find(R"("tickets":2,)"), std::string::npos);
}

TEST_F(PvpOfflineConfirmServerTest, TheEndlessRoadSendsTheEventKeysAndTakesTheFee)
{
    pvp->battleKind = 9;
    pvp->setBattleStyle(9);
    PvpEndlessBattleInfoManager* endless = PvpEndlessBattleInfoManager::createInstance();
    pvpendlessbattledata::endlesseventdata event;
    event.campaignId = 7;
    event.useGold = 300;
    event.rewards[3] = {};
    endless->eventList.push_back(event);
    endless->selectedCampaignId = 7;
    endless->startBattleNum = 1;
    SavePlayerData before;
    KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&before);
    Confirm* scene = openConfirm();
    ASSERT_NE(scene, nullptr);
    scene->pressedNext(nullptr, CCControlEventTouchUpInside);
    ASSERT_TRUE(waitFor([&] { return scene->getStaminaDialog() && scene->getStaminaDialog()->isOpen(); }));
    scene->pressedDialogButtonName("use_stamina_yes");
    ASSERT_TRUE(waitFor([&] { return shownScene() == "pvp/CCBScenePvpBattleStart.ccbi"; }));
    const std::string sent = log();
    for (const char* key : {"\"campaign_id\":7", "\"start_battle_num\":1", "\"is_gold\":1"}) {
        EXPECT_NE(sent.find(key), std::string::npos) << key;
    }
    EXPECT_EQ(sent.find("\"refused\""), std::string::npos);
    SavePlayerData after;
    KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&after);
    EXPECT_EQ(after.coin, before.coin - 300);
    EXPECT_NE(server.command(R"({"cmd":"player","usrId":"10001"})").find("\"coin\":" + std::to_string(after.coin) + ","),
              std::string::npos) << "the server took the same fee";
    EXPECT_TRUE(resumeFileWritten());
}

} // namespace
} // namespace ccb_test
