// Two host programs meet through the real-time battle menu's own battle-code dialogs (each
// opened by the host script's "pvp recruit" / "pvp join"), confirm in the real-time pre-battle
// confirmation and fight the battle, against one local game server and the channel peer, each
// on its own free port.

#include <gtest/gtest.h>

#include <picojson.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/ChannelRun.h"
#include "support/HostRun.h"
#include "support/LocalGameServer.h"
#include "support/TestPaths.h"

namespace {

using testing_support::HostRun;
using testing_support::LocalGameServer;
using testing_support::transcript::expectInOrder;
using testing_support::transcript::road;

#ifdef GAME_HOST_PROGRAM

std::string scriptPath(const std::string& name) { return std::string(GAME_SOURCE_DIR) + "/resources/scripts/" + name; }

// The host's script gives both start replies one battle: the first player (user 10001) attacks
// with a sprite, the second (20002) defends with a pup.
class BattleMenuCodeChannelRunTest : public testing_support::ChannelRun {
protected:
    // The peer's record of its paired battles.
    picojson::array battles()
    {
        const std::string answer = peer.command(R"({"cmd":"battles"})");
        picojson::value v;
        const std::string prefix = "battles ";
        if (answer.rfind(prefix, 0) != 0 || !picojson::parse(v, answer.substr(prefix.size())).empty() ||
            !v.is<picojson::array>()) {
            ADD_FAILURE() << answer;
            return {};
        }
        return v.get<picojson::array>();
    }
};

TEST_F(BattleMenuCodeChannelRunTest, TwoHostsMeetThroughTheMenusCodeDialogsAndFightToComplementaryResults)
{
    HostRun a(server, peer.port());
    HostRun b(server, peer.port());
    b.account("token-second");
    a.rival(b);
    b.rival(a);  // the joiner types the code once the host shows it

    // Both scripts end back on the PvP top menu, where "check dialogs" finds no dialog open.
    ASSERT_TRUE(a.start(scriptPath("pvp-menu-code-host.txt"), 240));
    ASSERT_TRUE(b.start(scriptPath("pvp-menu-code-join.txt"), 240));
    const std::string host = a.finish();
    const std::string joiner = b.finish();
    EXPECT_EQ(a.exitStatus(), 0) << host;
    EXPECT_EQ(b.exitStatus(), 0) << joiner;
    for (const std::string* t : {&host, &joiner}) {
        EXPECT_NE(t->find("host    no dialog is open"), std::string::npos) << *t;
    }

    // Neither road passes the battle-code matching scenes: the menu's own dialogs lead straight
    // to the confirmation.
    for (const std::string* t : {&host, &joiner}) {
        EXPECT_EQ(t->find("scene   CCBScenePvpRealTimeMatching"), std::string::npos) << *t;
    }
    expectInOrder(road(host),
                  {"scene   CCBScenePvpRealTimeBattleMenu", "request pvp/load/getBattleCode",
                   "request pvp/load/getuserinfo", "scene   CCBScenePvpBattlePlayerConfirm",
                   "request pvp/battle/confirmBattle", "request pvp/battle/startBattleRealTime",
                   "scene   CCBScenePvpBattleStart", "scene   CCBScenePvpBattleRealTime",
                   "request pvp/battle/finishBattleRealTime", "scene   CCBScenePvpTrialMenu"},
                  host);
    expectInOrder(road(joiner),
                  {"scene   CCBScenePvpRealTimeBattleMenu", "request pvp/load/inputBattleCode",
                   "request pvp/load/getuserinfo", "scene   CCBScenePvpBattlePlayerConfirm",
                   "request pvp/battle/confirmBattle", "request pvp/battle/startBattleRealTimeSub",
                   "scene   CCBScenePvpBattleStart", "scene   CCBScenePvpBattleRealTime",
                   "request pvp/battle/finishBattleRealTime", "scene   CCBScenePvpTrialMenu"},
                  joiner);

    // Both roads end on the top menu with no dialog: the channel both sides closed after the
    // battle is no longer open when the menu's ready step pauses and resumes.
    for (const std::string* t : {&host, &joiner}) {
        const std::vector<std::string> lines = road(*t);
        auto last = std::find(lines.rbegin(), lines.rend(), "scene   CCBScenePvpTrialMenu");
        ASSERT_NE(last, lines.rend()) << *t;
        for (auto line = last.base(); line != lines.end(); ++line) {
            EXPECT_EQ(line->rfind("dialog  opened", 0), std::string::npos) << *line << "\n" << *t;
        }
    }

    // One battle: both sides' status lists equal in every round, no status error, and results
    // that agree (a win and a loss, or both lost).
    const picojson::array all = battles();
    ASSERT_EQ(all.size(), 1u) << peer.command(R"({"cmd":"battles"})");
    const picojson::object& battle = all[0].get<picojson::object>();
    const picojson::array& rounds = battle.at("rounds").get<picojson::array>();
    ASSERT_FALSE(rounds.empty());
    for (const picojson::value& round : rounds) {
        const picojson::object& r = round.get<picojson::object>();
        EXPECT_EQ(r.at("messages").get<double>(), 2) << round.serialize();
        EXPECT_TRUE(r.at("equal").evaluate_as_boolean()) << round.serialize();
    }
    EXPECT_EQ(battle.at("statuserrors").get<double>(), 0);
    std::vector<int> results;
    for (const picojson::value& result : battle.at("results").get<picojson::array>()) {
        results.push_back(static_cast<int>(result.get<picojson::object>().at("result").get<double>()));
    }
    std::sort(results.begin(), results.end());
    EXPECT_TRUE(results == (std::vector<int>{1, 2}) || results == (std::vector<int>{0, 0}))
        << battle.at("results").serialize();
}

#endif

} // namespace
