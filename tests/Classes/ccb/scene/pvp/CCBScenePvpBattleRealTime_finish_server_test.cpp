// Free PvP battles against the local game server, with the sample pack's battle scenes: every
// round's command given through the panel (or, in the manual battle entered through the versus
// intro, by touches), the round logs, the finish and the check log the server records, the
// staging and the leave.

#include <gtest/gtest.h>

#include "Classes/ccb/PvpBattleSceneTest.h"
#include "Classes/ccb/SceneServerTest.h"
#include "battle/pvp/PvpRankLeagueInfoManager.h"
#include "ccb/scene/pvp/CCBScenePvpBattleManual.h"
#include "common/JsonRead.h"
#include "data/JsonUtil.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCTouchInput.h"
#include "engine/extensions/CCControl.h"
#include "support/GameDataTest.h"

namespace ccb_test {
namespace {

using namespace engine;

const char* const kIntroFile = "interface/scene/pvp/CCBScenePvpBattleStart.ccbi";

class PvpBattleFinishServerTest : public SceneServerTest {
protected:
    void SetUp() override
    {
        SceneServerTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        useServerFixtures();
        PvpRetryManager::setBattleStatusDefault();
        setup = PvpSetupManager::createInstance();
        setup->battleKind = 2;
        setup->setBattleStyle(1);
        setup->setIsAttackerSide(true);
        setup->setFinalRound(3);
        setup->setSeed(5);
        setup->setBattleId(900);
        setup->attackerUserInfo.userId = 10001;
        setup->defenderUserInfo.userId = 77;
        for (int i = 0; i < 5; ++i) {
            setup->attackerTeam.members[i] = monster(kKind, 10 + i);
            setup->defenderTeam.members[i] = monster(kKind, 20 + i);
        }
    }
    void TearDown() override
    {
        BattleManager::deleteBattleManager();
        BattleManager::s_IsPvpBattle = false;
        PvpSetupManager::deleteInstance();
        PvpActionInfoManager::deleteInstance();
        PvpCSLogManager::deleteInstance();
        PvpRetryManager::deleteInstance();
        PvpRetryManager::setBattleStatusDefault();
        SceneServerTest::TearDown();
    }
    // The server's checked requests of the path, in arrival order.
    std::vector<picojson::object> logged(const std::string& path)
    {
        std::string line = server.command(R"({"cmd":"log"})");
        picojson::value all;
        JsonUtil::parse(line.substr(line.find('[')), all);
        std::vector<picojson::object> out;
        for (const picojson::value& entry : all.is<picojson::array>() ? all.get<picojson::array>() : picojson::array()) {
            if (JsonRead::str(entry, "api") == path) {
                out.push_back(JsonRead::object(entry, "body"));
            }
        }
        return out;
    }
    void tap(CCNode* node)
    {
        const CCPoint at = node->convertToWorldSpace(
            CCPoint(node->getContentSize().width / 2, node->getContentSize().height / 2));
        TouchInput::began(1, at);
        TouchInput::ended(1, at);
        host.tick();
    }
    // Each asked member attacks the first standing rival: the attack button, then the rival.
    void attack(CCBScenePvpBattleManual* scene)
    {
        if (scene->getInputState() != 1) {
            return;
        }
        tap(scene->member(Scene::kCommand)->getChildByTag(0));
        for (int tag = 2000; tag < 2005; ++tag) {
            auto* rival = dynamic_cast<BattleCharacter*>(scene->getChildByTag(tag));
            if (rival && !rival->isDied()) {
                tap(rival);
                return;
            }
        }
    }

    // The battle scene opened on the session and every round left to the AI up to the staging;
    // null when it did not get there.
    CCBScenePvpBattleRealTime* fightByAI()
    {
        CCBSceneManager::sharedCCBSceneManager()->openSceneByFullPath(kSceneFile, nullptr, CCInteger::create(1234));
        CCBScenePvpBattleRealTime* scene = nullptr;
        if (!waitFor([&] { return (scene = running<CCBScenePvpBattleRealTime>()) != nullptr; })) {
            return nullptr;
        }
        const bool staged = waitFor([&] {
            leaveRoundToAI(scene);
            host.advance(0.1f);
            return scene->getInputState() == 8 || scene->getInputState() == 12;
        });
        return staged ? scene : nullptr;
    }

    PvpSetupManager* setup = nullptr;
};

TEST_F(PvpBattleFinishServerTest, AFreeBattleFoughtToItsEndIsLoggedRoundByRoundThenFinishedAndLeft)
{
    CCBScenePvpBattleRealTime* scene = fightByAI();
    ASSERT_NE(scene, nullptr);

    const std::vector<picojson::object> rounds = logged("pvp/battle/write_pvp_action_log");
    ASSERT_EQ(rounds.size(), 3u);
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(JsonRead::num(rounds[r - 1], "r"), r);
        EXPECT_EQ(JsonRead::array(rounds[r - 1], "csi").empty(), r == 1) << "the previous round's entries";
    }
    const std::vector<picojson::object> finish = logged("pvp/battle/finishBattle");
    ASSERT_EQ(finish.size(), 1u);
    EXPECT_EQ(JsonRead::num(JsonRead::object(finish[0], "pvp_battle_history"), "winner_id"), 1000000000);
    const std::vector<picojson::object> check = logged("pvp/battle/write_pvp_cs_log");
    ASSERT_EQ(check.size(), 1u);
    const picojson::array& kept = JsonRead::array(check[0], "rcs_list");
    ASSERT_EQ(kept.size(), 3u);
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(JsonRead::num(JsonRead::object(kept[r - 1], "rcsi"), "r"), r);
    }
    EXPECT_EQ(server.command(R"({"cmd":"log"})").find("\"refused\""), std::string::npos);

    ASSERT_TRUE(waitFor([&] {
        host.advance(0.1f);
        return scene->isEffectsDone() && scene->getJingleState() == 2;
    }));
    scene->ccTouchEnded(nullptr, nullptr);
    EXPECT_EQ(CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(), "pvp/CCBScenePvpFreeBattleMenu.ccbi");
    EXPECT_TRUE(testing_support::readTextFile(host.writable().file("P001.bin")).empty()) << "the resume file is gone";
}

// League battles: one left to the AI and lost at the round limit, then a won one's finish. The
// answer carries the league points before and after and the record, which the server's PvP record
// keeps ("pvp_league_points": 30 a win, 15 a loss, 50 prize-box points a win).
TEST_F(PvpBattleFinishServerTest, ALeagueBattlesResultMovesTheLeaguePointsOnTheServerAndInTheLeague)
{
    setup->battleKind = 6;
    PvpRankLeagueInfoManager* league = PvpRankLeagueInfoManager::createInstance();
    CCBScenePvpBattleRealTime* scene = fightByAI();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getInputState(), 8);
    EXPECT_EQ(league->oldLeaguePoint, 250);
    EXPECT_EQ(league->newLeaguePoint, 235);
    EXPECT_EQ(league->getWinCount(), 2);
    EXPECT_EQ(league->getLoseCount(), 2);
    PvpRankLeagueInfoManager::deleteInstance();

    picojson::object history;
    for (const char* key : {"attacker_id", "winner_id"}) {
        history[key] = picojson::value(10001.0);
    }
    history["battle_id"] = picojson::value(900.0);
    history["battle_kind"] = picojson::value(600.0);
    picojson::object body;
    body["pvp_battle_history"] = picojson::value(history);
    const picojson::value won = post("pvp/battle/finishBattle", body);
    const picojson::value& info = won.get("leaguebattle_info");
    EXPECT_EQ(JsonRead::num(info, "old_leaguepoint"), 235) << won.serialize();
    EXPECT_EQ(JsonRead::num(info, "new_leaguepoint"), 265);
    EXPECT_EQ(JsonRead::num(info, "win_chain"), 1);
    EXPECT_EQ(JsonRead::num(JsonRead::object(info, "ranking_score"), "win"), 3);
    const std::string state = server.command(R"({"cmd":"player","usrId":"10001"})");
    for (const char* kept : {R"("pvp":{"rating":265,"win":3,"lose":2,"winChain":1,)", R"("boxPoints":650,)"}) {
        EXPECT_NE(state.find(kept), std::string::npos) << kept << "\n" << state;
    }
    // The league top then shows the same.
    const picojson::value top = post("pvp/load/getLeagueBattleInfo", {});
    EXPECT_EQ(JsonRead::num(top.get("leaguebattle_info"), "rating"), 265) << top.serialize();
    EXPECT_EQ(JsonRead::num(top.get("leaguebattle_info"), "now_user_gacha_point"), 650);
    EXPECT_EQ(server.command(R"({"cmd":"log"})").find("\"refused\""), std::string::npos);
}

TEST_F(PvpBattleFinishServerTest, AManualBattleFromTheIntroIsFoughtByTouchesFinishedLoggedAndLeft)
{
    setup->setBattleStyle(0);
    setup->setBattleId(901);
    CCBSceneManager::sharedCCBSceneManager()->openSceneByFullPath(kIntroFile, "SceneIn", CCInteger::create(1234));
    CCBScenePvpBattleManual* scene = nullptr;
    ASSERT_TRUE(waitFor([&] {
        host.advance(0.1f);
        return (scene = running<CCBScenePvpBattleManual>()) != nullptr;
    })) << CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName();
    int commands = 0;
    ASSERT_TRUE(waitFor([&] {
        if (scene->getInputState() == 1) {
            attack(scene);
            commands += scene->getInputState() == 0 ? 1 : 0;
        }
        host.advance(0.1f);
        return scene->getInputState() == 8 || scene->getInputState() == 12;
    }));
    EXPECT_GT(commands, 0) << "commands were given by touch";
    // The staging follows the finish and the check log.
    ASSERT_TRUE(waitFor([&] {
        host.advance(0.1f);
        return scene->isEffectsDone() && scene->getJingleState() == 2;
    }));

    const std::vector<picojson::object> finish = logged("pvp/battle/finishBattle");
    ASSERT_EQ(finish.size(), 1u);
    const std::vector<picojson::object> check = logged("pvp/battle/write_pvp_cs_log");
    ASSERT_EQ(check.size(), 1u);
    const picojson::array& rounds = JsonRead::array(check[0], "rcs_list");
    ASSERT_FALSE(rounds.empty());
    // The seed's battle reaches the round limit: three rounds, each with the touched commands.
    EXPECT_EQ(JsonRead::num(JsonRead::object(finish[0], "pvp_battle_history"), "winner_id"), 1000000000);
    EXPECT_EQ(JsonRead::num(check[0], "bid"), 901);
    ASSERT_EQ(rounds.size(), 3u);
    for (size_t r = 0; r < rounds.size(); ++r) {
        const picojson::object& round = JsonRead::object(rounds[r], "rcsi");
        EXPECT_EQ(JsonRead::num(round, "r"), static_cast<double>(r + 1));
        EXPECT_FALSE(JsonRead::array(round, "csi").empty()) << "round " << r + 1;
    }
    EXPECT_EQ(server.command(R"({"cmd":"log"})").find("\"refused\""), std::string::npos);

    tap(scene);
    EXPECT_EQ(CCBSceneManager::sharedCCBSceneManager()->getCurrentSceneName(), "pvp/CCBScenePvpFreeBattleMenu.ccbi");
}

} // namespace
} // namespace ccb_test
