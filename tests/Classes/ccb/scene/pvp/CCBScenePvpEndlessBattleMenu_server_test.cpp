// The endless road against the local game server with the sample pack's scene files: the
// endless menu through the detail and the condition to the offline confirmation, the server's
// event variants, the finish's messages before the continue question, and the reward scene's
// continue question sending the next run's start.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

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
#include "ccb/sceneparts/CCBScenePartsCommonListView.h"
#include "ccb/sceneparts/CCBScenePartsSupportMessage.h"
#include "common/JsonRead.h"
#include "engine/core/CCScene.h"
#include "engine/core/CCTouchInput.h"
#include "engine/network/CCHttpClient.h"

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
    // An endless run of event 7 (30 battles, rewards every 10) from battle 1, as the PvP state.
    static void startEndlessRun()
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
    }
    // Event 7's run finished on the server, won when the winner is the player (10001).
    picojson::value finishRun(double winner)
    {
        picojson::object history;
        for (const auto& [key, value] : std::map<std::string, double>{
                 {"battle_id", 911}, {"winner_id", winner}, {"attacker_id", 10001}, {"defender_id", 77},
                 {"battle_kind", 900}, {"campaign_id", 7}}) {
            history[key] = picojson::value(value);
        }
        picojson::object body;
        body["pvp_battle_history"] = picojson::value(history);
        return post("pvp/battle/finishBattleEndless", body);
    }
    static pvprewarddata::pvprewarddatastruct reward(const std::string& itemName)
    {
        pvprewarddata::pvprewarddatastruct r;
        r.kind = 1;
        r.name = "Tower";
        r.itemName = itemName;
        return r;
    }
    // The reward scene with its first dialog open.
    CCBScenePvpCampainReward* openReward()
    {
        CCBSceneManager::sharedCCBSceneManager()->openScene(CCBScenePvpCampainReward::kFile, nullptr, nullptr);
        CCBScenePvpCampainReward* scene = nullptr;
        const bool open = waitFor([&] {
            scene = shown<CCBScenePvpCampainReward>();
            return scene && scene->getRewardDialog() && scene->getRewardDialog()->isOpen();
        });
        return open ? scene : nullptr;
    }
    // After a won battle of the run with one reward, its dialog's OK and the continue
    // question's yes: true once the versus intro shows.
    bool continueRun()
    {
        startEndlessRun();
        PvpRewardManager::createInstance()->rewardList = {reward("100 gold")};
        CCBScenePvpCampainReward* scene = openReward();
        if (!scene) {
            return false;
        }
        scene->pressedDialogButtonName("join_close_button");
        if (!waitFor([&] { return scene->getContinueDialog() && scene->getContinueDialog()->isOpen(); })) {
            return false;
        }
        scene->pressedDialogButtonName("endless_continue_yes");
        return waitFor([&] { return shownScene() == "pvp/CCBScenePvpBattleStart.ccbi"; });
    }
    void useVariant(const std::string& path, const std::string& name)
    {
        ASSERT_EQ(server.command(R"({"cmd":"pvpvariant","path":")" + path + R"(","name":")" + name + R"("})"),
                  "ok pvpvariant");
    }
};

// Hands the reply of a request made outside a scene to a callback.
class ReplyCatcher : public CCObject {
public:
    explicit ReplyCatcher(std::function<void(const KvHttpResponseData&)> use) : m_use(std::move(use)) {}
    void onDone(CCNode*, void* data)
    {
        m_use(KvHttpResponseData(static_cast<CCHttpResponse*>(data)));
        done = true;
    }
    bool done = false;

private:
    std::function<void(const KvHttpResponseData&)> m_use;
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
    ASSERT_TRUE(continueRun());
    const std::string sent = log();
    for (const char* key : {"\"campaign_id\":7", "\"start_battle_num\":11", "\"is_gold\":0"}) {
        EXPECT_NE(sent.find(key), std::string::npos) << key;
    }
    EXPECT_EQ(sent.find("\"refused\""), std::string::npos);
}

TEST_F(PvpEndlessServerTest, TheServersEventVariantsLeadToTheTopMenuTheDetailOrTheList)
{
    struct Case {
        const char* variant;
        const char* next;  // "" stays on the list
        int rows;
        int selected;
    };
    const Case cases[] = {
        {"none", "pvp/CCBScenePvpTrialMenu.ccbi", 0, 0},
        {"one", "pvp/CCBScenePvpEndlessDetailMenu.ccbi", 0, 7},
        {"two", "", 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        useVariant("pvp/load/getEndlessBattleInfo", c.variant);
        CCBSceneManager::sharedCCBSceneManager()->openScene(CCBScenePvpEndlessBattleMenu::kFile, nullptr, nullptr);
        CCBScenePvpEndlessBattleMenu* menu = nullptr;
        ASSERT_TRUE(waitFor([&] {
            menu = shown<CCBScenePvpEndlessBattleMenu>();
            return menu && (!menu->getNextScene().empty() || menu->getRowCount() > 0);
        }));
        EXPECT_EQ(menu->getNextScene(), c.next);
        EXPECT_EQ(menu->getRowCount(), c.rows);
        EXPECT_EQ(PvpEndlessBattleInfoManager::getInstance()->selectedCampaignId, c.selected);
        if (*c.next) {
            ASSERT_TRUE(waitFor([&] { return shownScene() == c.next; }));
        }
    }
    EXPECT_EQ(server.command(R"({"cmd":"pvpvariant","path":"pvp/load/getEndlessBattleInfo","name":"three"})"),
              "error no such variant");
}

TEST_F(PvpEndlessServerTest, TheSecondOpenEventsRowStartsAtItsBestStreaksBlockOfTen)
{
    useVariant("pvp/load/getEndlessBattleInfo", "two");
    CCBSceneManager::sharedCCBSceneManager()->openScene(CCBScenePvpEndlessBattleMenu::kFile, nullptr, nullptr);
    CCBScenePvpEndlessBattleMenu* menu = nullptr;
    ASSERT_TRUE(waitFor([&] { return (menu = shown<CCBScenePvpEndlessBattleMenu>()) && menu->getRowCount() == 2; }));
    CCNode* row = menu->getListView()->getContainer()->getChildByTag(10);
    ASSERT_NE(row, nullptr);
    menu->pressedButton(row, 0);
    CCBScenePvpEndlessDetailMenu* detail = nullptr;
    ASSERT_TRUE(waitFor([&] { return (detail = shown<CCBScenePvpEndlessDetailMenu>()) && detail->getStartButton(); }));
    EXPECT_EQ(PvpEndlessBattleInfoManager::getInstance()->selectedCampaignId, 10);
    detail->pressedButton(detail->getStartButton(), 0);
    CCBScenePvpEndlessBattleCondition* condition = nullptr;
    ASSERT_TRUE(waitFor([&] {
        condition = shown<CCBScenePvpEndlessBattleCondition>();
        return condition && condition->getPopUp() && condition->isTouchEnabled();
    }));
    condition->getPopUp()->pressedOk(nullptr, 0);
    ASSERT_TRUE(waitFor([&] { return shownScene() == "pvp/CCBScenePvpBattleOfflinePlayerConfirm.ccbi"; }));
    // Best streak 20 in groups at 10, 20 and 30: the last block, battles 21 to 30.
    EXPECT_EQ(PvpEndlessBattleInfoManager::getInstance()->startBattleNum, 21);
}

TEST_F(PvpEndlessServerTest, TheFinishsMessagesSpeakBeforeTheContinueQuestion)
{
    useVariant("pvp/battle/finishBattleEndless", "message_list");
    startEndlessRun();
    PvpRewardManager::createInstance();
    picojson::object history;
    history["battle_id"] = picojson::value(911.0);
    history["winner_id"] = picojson::value(10001.0);
    picojson::object body;
    body["pvp_battle_history"] = picojson::value(history);
    bool next = true;
    ReplyCatcher* catcher = new ReplyCatcher([&next](const KvHttpResponseData& reply) {
        next = PvpEndlessBattleInfoManager::getInstance()->isNextEndlessBattle(reply);
        PvpRewardManager::getInstance()->setRewardListFromResponse(reply, false);
    });
    KvHttpClient::sharedKvHttpClient()->request("pvp/battle/finishBattleEndless", &body, catcher,
                                                callfuncND_selector(ReplyCatcher::onDone));
    ASSERT_TRUE(waitFor([&] { return catcher->done; }));
    catcher->release();
    EXPECT_FALSE(next);
    ASSERT_EQ(PvpEndlessBattleInfoManager::getInstance()->messageList.size(), 2u);
    ASSERT_EQ(PvpRewardManager::getInstance()->rewardList.size(), 1u);
    EXPECT_EQ(PvpRewardManager::getInstance()->rewardList[0].itemName, "1000 gold");

    CCBScenePvpCampainReward* scene = openReward();
    ASSERT_NE(scene, nullptr);
    scene->pressedDialogButtonName("join_close_button");
    ASSERT_TRUE(waitFor([&] { return scene->getNavigator() != nullptr; }));
    EXPECT_EQ(scene->getContinueDialog(), nullptr);
    EXPECT_EQ(scene->getNavigator()->getPageCount(), 1u) << "the second message waits behind the first";
    const CCPoint at(160.f, 240.f);
    for (int touches = 0; scene->getNavigator()->isVisible() && touches < 10; ++touches) {
        TouchInput::began(1, at);
        TouchInput::ended(1, at);
    }
    ASSERT_TRUE(waitFor([&] { return scene->getContinueDialog() && scene->getContinueDialog()->isOpen(); }));
    // The reward shown is the player's on the server.
    EXPECT_NE(server.command(R"({"cmd":"player","usrId":"10001"})").find(R"("coin":16200,)"), std::string::npos);
}

// The event's run as the server keeps it: a won battle of event 7 (win chain 2, best 10, in the
// fixture) counts one more in the chain, a lost one ends it; the event list then shows the chain.
TEST_F(PvpEndlessServerTest, EachFinishMovesTheEventsWinChainOnTheServer)
{
    startEndlessRun();
    const struct {
        int winner, chain, best;
    } cases[] = {{10001, 3, 10}, {77, 0, 10}};
    for (const auto& c : cases) {
        const picojson::value reply = finishRun(c.winner);
        EXPECT_EQ(JsonRead::num(reply, "win_chain"), c.chain) << reply.serialize();
        EXPECT_EQ(JsonRead::num(reply, "highest_win_chain"), c.best) << reply.serialize();
        EXPECT_EQ(JsonRead::num(reply, "battle_no"), 0) << "the fixture's: no next battle";
    }
    const picojson::value events = post("pvp/load/getEndlessBattleInfo", {});
    const picojson::value& first = events.get("endlessbattle_info").get("campaign_data_array").get(0);
    EXPECT_EQ(JsonRead::num(first, "campaign_id"), 7) << events.serialize();
    EXPECT_EQ(JsonRead::num(first, "win_chain"), 0);
    EXPECT_EQ(JsonRead::num(first, "highest_win_chain"), 10);
    const std::string state = server.command(R"({"cmd":"player","usrId":"10001"})");
    EXPECT_NE(state.find(R"("endless":{"7":{"battle_no":2,"win_chain":0,"highest_win_chain":10}})"), std::string::npos)
        << state;
    EXPECT_EQ(log().find("\"refused\""), std::string::npos);
}

// A streak's prizes, as the event names them, are the player's on the server from the finish that
// reaches them: event 7 (win chain 2) pays 1000 gold and 200 friend points at 3 wins, 5 gems at 6,
// a league ticket at 9.
TEST_F(PvpEndlessServerTest, AStreaksPrizesAreThePlayersOnTheServerFromTheFinishThatReachesThem)
{
    startEndlessRun();
    const auto state = [this] {
        std::string line = server.command(R"({"cmd":"player","usrId":"10001"})");
        line = line.substr(line.find('{'));
        picojson::value v;
        EXPECT_EQ(picojson::parse(v, line), "") << line;
        const picojson::value& player = v.get("player");
        return std::map<std::string, double>{{"gold", JsonRead::num(player, "coin")},
                                             {"friend points", JsonRead::num(player, "friendPt")},
                                             {"gems", JsonRead::num(player, "fstone")},
                                             {"league tickets", JsonRead::num(v.get("pvp"), "tickets")}};
    };
    const struct {
        int chain;
        std::vector<std::string> prizes;
        std::map<std::string, double> gained;
    } steps[] = {{3, {"1000 gold", "200 friend points"}, {{"gold", 1000}, {"friend points", 200}}},
                 {4, {}, {}}, {5, {}, {}},
                 {6, {"5 gems"}, {{"gems", 5}}},
                 {7, {}, {}}, {8, {}, {}},
                 {9, {"1 league ticket"}, {{"league tickets", 1}}}};
    for (const auto& step : steps) {
        const std::map<std::string, double> before = state();
        const picojson::value reply = finishRun(10001);
        ASSERT_EQ(JsonRead::num(reply, "win_chain"), step.chain) << reply.serialize();
        std::vector<std::string> told;
        if (reply.get("campaign_bonus").is<picojson::array>()) {
            for (const picojson::value& prize : reply.get("campaign_bonus").get<picojson::array>()) {
                told.push_back(JsonRead::str(prize, "item_name"));
            }
        }
        EXPECT_EQ(told, step.prizes) << step.chain << " wins";
        const std::map<std::string, double> after = state();
        for (const auto& [what, held] : before) {
            const auto gained = step.gained.find(what);
            EXPECT_EQ(after.at(what), held + (gained == step.gained.end() ? 0 : gained->second))
                << what << " after " << step.chain << " wins";
        }
    }
    EXPECT_EQ(log().find("\"refused\""), std::string::npos);
}

// The start's bonus (500 gold) is stored for the reward scene and is the player's from the
// start's answer on both sides.
TEST_F(PvpEndlessServerTest, ContinuingStoresTheStartsCampaignBonus)
{
    useVariant("pvp/battle/startBattleEndless", "campaign_bonus");
    SavePlayerData before;
    ASSERT_TRUE(save()->getPlayerData(&before));
    ASSERT_TRUE(continueRun());
    SavePlayerData after;
    ASSERT_TRUE(save()->getPlayerData(&after));
    EXPECT_EQ(after.coin, before.coin + 500);
    const std::string state = server.command(R"({"cmd":"player","usrId":"10001"})");
    EXPECT_NE(state.find("\"coin\":" + std::to_string(after.coin) + ","), std::string::npos) << state;
    const std::vector<pvprewarddata::pvprewarddatastruct>& kept = PvpRewardManager::getInstance()->rewardList;
    ASSERT_EQ(kept.size(), 1u) << "the earlier rewards were shown";
    EXPECT_EQ(kept[0].itemName, "500 gold");
    EXPECT_EQ(kept[0].campaignSubId, 2);
    EXPECT_EQ(PvpSetupManager::getInstance()->getBattleId(), 911);
}

} // namespace
} // namespace ccb_test
