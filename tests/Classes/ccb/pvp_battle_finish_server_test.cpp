// A free PvP battle against the local game server, with the sample pack's battle scene: every
// round's command given through the panel, the round logs, the finish and the check log the
// server records, the staging and the leave.

#include <gtest/gtest.h>

#include "Classes/ccb/PvpBattleSceneTest.h"
#include "Classes/ccb/SceneServerTest.h"
#include "common/JsonRead.h"
#include "data/JsonUtil.h"
#include "engine/base/CCValue.h"
#include "engine/extensions/CCControl.h"
#include "support/GameDataTest.h"

namespace ccb_test {
namespace {

using namespace engine;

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
    PvpSetupManager* setup = nullptr;
};

TEST_F(PvpBattleFinishServerTest, AFreeBattleFoughtToItsEndIsLoggedRoundByRoundThenFinishedAndLeft)
{
    CCBSceneManager::sharedCCBSceneManager()->openSceneByFullPath(kSceneFile, nullptr, CCInteger::create(1234));
    CCBScenePvpBattleRealTime* scene = nullptr;
    ASSERT_TRUE(waitFor([&] { return (scene = running<CCBScenePvpBattleRealTime>()) != nullptr; }));
    ASSERT_TRUE(waitFor([&] {
        leaveRoundToAI(scene);
        host.advance(0.1f);
        return scene->getInputState() == 8 || scene->getInputState() == 12;
    }));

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

} // namespace
} // namespace ccb_test
