// One player's long session against the local game server, its save checked against the
// server's state of the player after each part ("check server"), and the checks that show the
// two sides' clocks and grants agree.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/HostRun.h"
#include "support/LocalGameServer.h"
#include "support/TestPaths.h"

namespace {

using testing_support::HostRun;
using testing_support::LocalGameServer;

#ifdef GAME_HOST_PROGRAM

const std::string kFolder = std::string(GAME_SOURCE_DIR) + "/resources/scripts/";

size_t count(const std::string& text, const std::string& what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) {
        ++n;
    }
    return n;
}

class LongSessionRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!LocalGameServer::nodeAvailable()) {
            GTEST_SKIP() << "node is not installed";
        }
        ASSERT_TRUE(server.start(testing_support::sourceDir() + "/config/settings.json"));
    }
    LocalGameServer server;
};

// The session: the first road, a power-up, three mails (one bringing a monster) and a friend
// request accepted, that monster's sale, a party edit, three quests (the second's first battle
// lost and won after a revival paid in gems, checked at once), a new day's login bonus after the
// date change, a gem purchase and a draw; each of its eleven checks finds the save as the server
// keeps it (a difference stops the run naming the field). A fourth quest is left on floor 2, where
// the app is killed; launched again later on the same writable folder, the quest in play comes back
// where the party stood and is retired, then an offline league battle pays its reward: both checks
// of that launch agree too.
TEST_F(LongSessionRunTest, TheSaveAgreesWithTheServerAfterEachPart)
{
    HostRun host(server);
    // The script's last quest holds where it ends, until the app is killed.
    const std::string script = host.script(
        {kFolder + "long-session.txt"},
        {{"/quest-killed.txt\n", "/quest-killed.txt\n+2   wait line the app is killed here 120\n"}});
    ASSERT_TRUE(host.start(script, 900));
    ASSERT_TRUE(host.waitFor("host    wait line the app is killed here", 300)) << host.transcript();
    host.kill();
    const std::string first = host.transcript();
    EXPECT_EQ(count(first, "host    the save agrees with the server's state"), 11u) << first;
    EXPECT_EQ(testing_support::transcript::faults(first), std::vector<std::string>()) << first;
    testing_support::transcript::expectInOrder(
        testing_support::transcript::road(first),
        {"request box/powerup", "request friend/readmail", "request friend/reply", "request box/sell", "request box/changeparty",
         "request dungeon/start", "request dungeon/start", "request dungeon/retry",
         "request dungeon/start", "scene   CCBSceneLoginBonus", "request gacha/exec", "request dungeon/start",
         "request dungeon/finish"},
        first);

    // Half an hour after the first launch's start.
    host.addOptions({"--wall-clock", "1798331400000"});
    const std::string out = host.run(kFolder + "parts/long-session-relaunch.txt", 600);
    ASSERT_EQ(host.exitStatus(), 0) << out;
    EXPECT_EQ(count(out, "host    the save agrees with the server's state"), 2u) << out;
    EXPECT_NE(out.find("map     floor 8 built: 3 rooms, the party in room 1"), std::string::npos) << out;
    testing_support::transcript::expectInOrder(
        testing_support::transcript::road(out),
        {"request load", "scene   CCBSceneQuestMap", "request dungeon/escape", "scene   CCBSceneMyPage",
         "request pvp/battle/enterLeagueBattle", "request pvp/battle/startBattle", "request pvp/battle/finishBattle",
         "scene   CCBScenePvpCampainReward", "scene   CCBScenePvpDailyBattleMenu"},
        out);
}

// A day until the stamina runs out: five quests spend it, the sixth departure is refused with the
// stamina dialog, whose heal lets the departure go out again and the quest play (area 2, which the
// first opens, is released once); then a power-up, a new day's login bonus and a draw whose bonus
// mail is read. Each of its twelve checks finds the save as the server keeps it.
TEST_F(LongSessionRunTest, ADayUntilTheStaminaRunsOutAgreesWithTheServerAfterEachPart)
{
    HostRun host(server);
    const std::string out = host.run(kFolder + "stamina-session.txt", 1200);
    ASSERT_EQ(host.exitStatus(), 0) << out;
    EXPECT_EQ(count(out, "host    the save agrees with the server's state"), 12u) << out;
    std::vector<const char*> road;
    for (int quest = 0; quest < 5; ++quest) {
        road.insert(road.end(), {"request dungeon/start", "request dungeon/finish"});
    }
    road.insert(road.end(),
                {"request dungeon/start",
                 "dialog  opened \"Not enough stamina\" [Cancel -> buttonStaminaHealCancel] "
                 "[Restore -> buttonStaminaHealConfirm]",
                 "request update/stamina_heal", "request dungeon/start", "request dungeon/finish",
                 "request box/powerup", "scene   CCBSceneLoginBonus", "request gacha/exec",
                 "dialog  opened \"Bonus\" [OK -> pressedOmakeConfirm]", "request friend/readmail"});
    testing_support::transcript::expectInOrder(testing_support::transcript::road(out), road, out);
    EXPECT_EQ(count(out, "/update/stamina_heal 200 ("), 1u) << out;
    // The mail read is the draw's bonus, which brings its friend points.
    EXPECT_NE(out.find("mail    notice 900001 read with its reward"), std::string::npos) << out;
    // Area 2, opened by the first quest's clear, plays its release on the first return alone.
    EXPECT_EQ(count(out, "se_00138"), 1u) << out;
}

// A server started again on the state folder of the first knows the player: a later launch on
// the same writable folder logs in, loads and finds its save agreeing, as a second run of the
// run command with the same writable folder does.
TEST_F(LongSessionRunTest, ALaunchAgainstAServerStartedAgainOnItsStateGoesOn)
{
    testing_support::TempDir state;
    server.stop();
    ASSERT_TRUE(server.start(testing_support::sourceDir() + "/config/settings.json", {"--state", state.path()}));
    HostRun first(server);
    first.run(kFolder + "to-home.txt", 120);
    ASSERT_EQ(first.exitStatus(), 0) << first.transcript();
    server.stop();

    ASSERT_TRUE(server.start(testing_support::sourceDir() + "/config/settings.json", {"--state", state.path()}));
    HostRun later(server);
    std::filesystem::copy(first.writable(), later.writable(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    const std::string out = later.run(kFolder + "parts/title-to-home.txt", 120);
    ASSERT_EQ(later.exitStatus(), 0) << out;
    EXPECT_EQ(count(out, "host    the save agrees with the server's state"), 1u) << out;
}

// A new player's first run through the tutorial ends on a save the server agrees with.
TEST_F(LongSessionRunTest, ANewPlayersTutorialEndsOnTheServersSave)
{
    HostRun host(server);
    const std::string script = host.script(
        {kFolder + "first-run.txt"},
        {{"parts/mail-news-to-home.txt\n", "parts/mail-news-to-home.txt\n+2 check server\n"}});
    const std::string out = host.run(script, 420);
    ASSERT_EQ(host.exitStatus(), 0) << out;
    EXPECT_EQ(count(out, "host    the save agrees with the server's state"), 1u) << out;
}

// Twenty minutes after a quest, played flat out, both sides count the same stamina: the server's
// clock follows the game's, not its own. A clock moved on the server alone is named.
TEST_F(LongSessionRunTest, StaminaRecoversOnTheGamesClockOnBothSides)
{
    HostRun host(server);
    const std::string script = host.file("later.txt");
    std::ofstream(script) << "0 play " << kFolder << "to-home.txt\n+1 play " << kFolder
                          << "parts/quest-from-home.txt\n+1200 check server\n"
                             "+1 server clock {\"advance\":3600}\n+1 check server\n";
    ASSERT_TRUE(host.start(script, 1500));
    const std::string out = host.finish();
    EXPECT_EQ(host.exitStatus(), 1) << out;
    EXPECT_EQ(count(out, "host    the save agrees with the server's state"), 1u) << out;
    EXPECT_NE(out.find("check server: stamina: client "), std::string::npos) << out;
}

// The home page's title button asks for the top message, whose answer carries the stamina the
// client then keeps. Twenty minutes on, and after a load that restarts the client's count from
// its heal time, that answer's stamina is the recovered one, not the start's.
TEST_F(LongSessionRunTest, TheTopMessagesAnswerCarriesTheRecoveredStamina)
{
    HostRun host(server);
    const std::string script = host.file("to-title.txt");
    std::ofstream(script) << "0 play " << kFolder << "to-home.txt\n"
                          << "+1200 tap 280 405\n+1 wait scene CCBSceneTop\n+1 tap 160 240\n+1 play " << kFolder
                          << "parts/mail-news-to-home.txt\n+1 tap 280 405\n+1 wait scene CCBSceneTop\n+3 check server\n";
    const std::string out = host.run(script, 1300);
    ASSERT_EQ(host.exitStatus(), 0) << out;
    EXPECT_EQ(count(out, "/load/topmessage 200 ("), 2u) << out;
    EXPECT_EQ(count(out, "host    the save agrees with the server's state"), 1u) << out;
}

#endif

} // namespace
