// Seeded random play of the host against the local game server: three fixed seeds for two
// virtual minutes each (a new player, a player past the tutorial, one with the network faulty),
// and a random run's transcript replayed as a script.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "support/HostRun.h"
#include "support/LocalGameServer.h"

namespace {

using testing_support::HostRun;
using testing_support::LocalGameServer;

std::string readFile(const std::string& path)
{
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The random lines of a transcript ("[  12.350] random  12.350 press NAME") as a script.
std::string randomLines(const std::string& transcript)
{
    std::istringstream in(transcript);
    std::string out;
    const std::string mark = "] random  ";
    for (std::string line; std::getline(in, line);) {
        const size_t at = line.find(mark);
        if (at != std::string::npos) {
            out += line.substr(at + mark.size()) + "\n";
        }
    }
    return out;
}

size_t lineCount(const std::string& text) { return static_cast<size_t>(std::count(text.begin(), text.end(), '\n')); }

struct RandomCase {
    const char* name;
    int seed;
    const char* account;
    const char* faultRate;
};

class RandomPlayRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!LocalGameServer::nodeAvailable()) {
            GTEST_SKIP() << "node is not installed";
        }
    }
    // Plays the case and expects the host to find nothing; returns the transcript.
    std::string play(const RandomCase& c, int seconds = 120)
    {
        LocalGameServer server;
        EXPECT_TRUE(server.start(std::string(GAME_SOURCE_DIR) + "/config/settings.json",
                                 {"--fault-rate", c.faultRate, "--fault-seed", std::to_string(c.seed)}));
        HostRun host(server);
        host.addOptions({"--random", std::to_string(c.seed), "--account", c.account, "--findings", host.file("")});
        EXPECT_TRUE(host.start("", seconds));
        const std::string out = host.finish();
        const std::string findings = readFile(host.file("random-" + std::to_string(c.seed) + ".txt"));
        EXPECT_EQ(host.exitStatus(), 0) << c.name << ": " << out.substr(out.size() > 6000 ? out.size() - 6000 : 0)
                                        << "\n" << findings;
        EXPECT_GT(lineCount(randomLines(out)), 50u) << c.name << " played too little:\n" << out;
        // Each launch's time on each screen, for the reader of the test's output.
        std::istringstream lines(out);
        for (std::string line; std::getline(lines, line);) {
            if (line.find("] host    screens: ") != std::string::npos) {
                std::cout << c.name << ": " << line.substr(line.find("screens: ")) << "\n";
            }
        }
        return out;
    }
};

TEST_F(RandomPlayRunTest, ANewPlayer)
{
    play({"a new player", 11, "token-new", "0"});
}

TEST_F(RandomPlayRunTest, APlayerPastTheTutorial)
{
    const std::string out = play({"past the tutorial", 12, "token-main", "0"});
    EXPECT_NE(out.find("scene   CCBSceneMyPage"), std::string::npos) << out;
}

TEST_F(RandomPlayRunTest, APlayerOnAFaultyNetwork)
{
    const std::string out = play({"a faulty network", 13, "token-main", "0.15"});
    EXPECT_NE(out.find("] fault "), std::string::npos) << "no fault was met:\n" << out;
}

// The random lines of a run, played as a script against a fresh server, walk the same road.
TEST_F(RandomPlayRunTest, ARunsTranscriptReplaysAsAScript)
{
    std::string road[2];
    std::string script;
    for (int pass = 0; pass < 2; ++pass) {
        LocalGameServer server;
        ASSERT_TRUE(server.start(std::string(GAME_SOURCE_DIR) + "/config/settings.json"));
        HostRun host(server);
        if (pass == 0) {
            host.addOptions({"--random", "21", "--account", "token-main", "--findings", host.file("")});
            ASSERT_TRUE(host.start("", 30));
        } else {
            host.addOptions({"--account", "token-main"});
            std::ofstream(host.file("replay.txt")) << script;
            ASSERT_TRUE(host.start(host.file("replay.txt"), 60));
        }
        const std::string out = host.finish();
        if (pass == 0) {
            script = randomLines(out);
            ASSERT_GT(lineCount(script), 10u) << out;
            ASSERT_EQ(script.find("finish"), std::string::npos) << "the seed's 30 s must not relaunch:\n" << script;
        }
        for (const std::string& line : testing_support::transcript::road(out)) {
            road[pass] += line + "\n";
        }
    }
    // The replay goes on to settle after its last line; up to there it is the same road.
    EXPECT_EQ(road[1].substr(0, road[0].size()), road[0]) << script;
}

// A failure (here an error line: the pack has no scene to show) stops the run with status 1 and
// leaves the seed, the replay script and a picture in the findings folder.
TEST_F(RandomPlayRunTest, AFailureLeavesItsSeedReplayAndPicture)
{
    LocalGameServer server;
    ASSERT_TRUE(server.start(std::string(GAME_SOURCE_DIR) + "/config/settings.json"));
    HostRun host(server);
    host.addOptions({"--random", "3", "--resources", host.file(""), "--findings", host.file("found")});
    ASSERT_TRUE(host.start("", 120));
    const std::string out = host.finish();
    EXPECT_EQ(host.exitStatus(), 1) << out;
    EXPECT_NE(out.find("host    an error line with no server fault before it: "), std::string::npos) << out;
    const std::string replay = readFile(host.file("found/random-3.txt"));
    EXPECT_EQ(replay.rfind("# random play, seed 3, launch 0: an error line", 0), 0u) << replay;
    EXPECT_FALSE(readFile(host.file("found/random-3.png")).empty());
}

// A failure after a relaunch (here the relaunched boot's asset list, which the script's server
// line spoils) keeps the writable folder as that launch found it beside its findings; the
// replay started from it walks that launch's road to the same error, where one from a new
// folder meets the terms page instead. The replay's server is the run's own: it knows the
// session the kept folder holds.
TEST_F(RandomPlayRunTest, AFindingAfterARelaunchReplaysFromTheFolderItsLaunchFound)
{
    const std::string spoiling = R"({"path":"assets","code":1,"fields":{"assetsList":{"files":[{"tag":"../x"}]}}})";
    const std::string spoiled = R"({"cmd":"result",)" + spoiling.substr(1);
    const std::string error = "error   KvAssetsManager: asset list element dropped";
    LocalGameServer server;
    ASSERT_TRUE(server.start(std::string(GAME_SOURCE_DIR) + "/config/settings.json"));
    HostRun run(server);
    std::ofstream(run.file("script.txt")) << "0 play " << GAME_SOURCE_DIR << "/resources/scripts/to-home.txt\n"
                                          << "+1 server result " << spoiling << "\n+1 finish\n";
    run.addOptions({"--random", "5", "--account", "token-main", "--findings", run.file("found")});
    ASSERT_TRUE(run.start(run.file("script.txt"), 60));
    const std::string out = run.finish();
    ASSERT_EQ(run.exitStatus(), 1) << out;
    const size_t relaunched = out.find("random play, seed 5, launch 1");
    ASSERT_NE(relaunched, std::string::npos) << out;
    const std::string findings = readFile(run.file("found/random-5.txt"));
    const std::string kept = run.file("found/random-5-writable");
    ASSERT_NE(findings.find("replay: game_host --script THIS --writable-from " + kept + " --wall-clock "),
              std::string::npos) << findings;
    const size_t clock = findings.find("--wall-clock ") + 13;
    const std::string wallClock = findings.substr(clock, findings.find(' ', clock) - clock);
    std::string road[3];
    for (const std::string& line : testing_support::transcript::road(out.substr(relaunched))) {
        road[0] += line + "\n";
    }
    ASSERT_NE(out.find(error, relaunched), std::string::npos) << out;

    for (int pass = 1; pass <= 2; ++pass) {
        HostRun replay(server);
        server.command(spoiled);
        std::vector<std::string> options = {"--wall-clock", wallClock, "--account", "token-main"};
        if (pass == 1) {
            options.insert(options.end(), {"--writable-from", kept});
        }
        replay.addOptions(options);
        ASSERT_TRUE(replay.start(run.file("found/random-5.txt"), 30));
        const std::string again = replay.finish();
        for (const std::string& line : testing_support::transcript::road(again)) {
            road[pass] += line + "\n";
        }
        if (pass == 1) {
            EXPECT_EQ(road[1].substr(0, road[0].size()), road[0]) << again;
            EXPECT_NE(again.find(error), std::string::npos) << again;
        } else {
            EXPECT_EQ(road[2].rfind("scene   CCBSceneAgreement", 0), 0u) << again;
        }
    }
}

// What random play found, cut down to scripts: each plays without a fault.
TEST_F(RandomPlayRunTest, ItsFindingsPlayCleanly)
{
    const struct {
        const char* name;
        const char* script;
    } cases[] = {
        // A new player picks Vietnamese: the asset download reads its scene from that edition.
        {"another language", "1.5 press _ccbButtonOK\n3.0 tap 160 240\n6.0 press _ccMornetLogin\n"
                             "6.5 login ok token-new 1\n10.0 tap 160 240\n+1 wait scene CCBSceneAssetsDownload\n"},
        // One who picks Chinese downloads that language's packs (the English ones stand in).
        {"another language's packs", "1.5 press _ccbButtonOK\n3.0 tap 160 240\n6.0 press _ccMornetLogin\n"
                                     "6.5 login ok token-new 1\n10.0 tap 160 180\n+1 wait scene CCBSceneLoading\n"},
        // A touch on the home page's banners shows their arrow guides (the load's news of the
        // unread mail passed on the way).
        {"banner touch", "1.5 press _ccbButtonOK\n3.0 tap 160 240\n6.0 press _ccMornetLogin\n"
                         "6.5 login ok token-main 1\n20.0 press OK\n+1 play MAIL_NEWS\n+2 tap 177 368\n"},
    };
    for (const auto& c : cases) {
        LocalGameServer server;
        ASSERT_TRUE(server.start(std::string(GAME_SOURCE_DIR) + "/config/settings.json"));
        HostRun host(server);
        std::string script = c.script;
        const size_t news = script.find("MAIL_NEWS");
        if (news != std::string::npos) {
            script.replace(news, 9, std::string(GAME_SOURCE_DIR) + "/resources/scripts/parts/mail-news-to-home.txt");
        }
        std::ofstream(host.file("script.txt")) << script;
        const std::string out = host.run(host.file("script.txt"), 60);
        EXPECT_EQ(host.exitStatus(), 0) << c.name << "\n" << out;
    }
}

} // namespace
