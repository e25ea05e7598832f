// The real-time battle roads as host runs: one host program, or two at once (two players, each
// with its own writable folder and settings), against one local game server and the channel
// peer on the channel's fixed port. Every suite here ends in "ChannelRunTest", which gives its
// tests the one lock of that port.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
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
using testing_support::transcript::said;

#ifdef GAME_HOST_PROGRAM

std::string scriptPath(const std::string& name) { return std::string(GAME_SOURCE_DIR) + "/resources/scripts/" + name; }

class RealTimeChannelRunTest : public testing_support::ChannelRun {};

// The battle-code host after the first road: the PvP top menu's live battle row, the real-time
// battle menu's recruit row, the rules dialog's party choice and the offline confirmation's Next
// lead back to the host, which gets its code from the server and registers it with the channel
// peer, whose answer opens the code dialog.
TEST_F(RealTimeChannelRunTest, TheBattleCodeHostRegistersTheServersCodeWithTheChannelAndShowsIt)
{
    HostRun host(server);
    ASSERT_FALSE(road(host.run(scriptPath("main-road.txt"), 34)).empty());
    const std::string transcript = host.run(scriptPath("pvp-realtime-host.txt"), 71);
    const std::vector<std::string> lines = road(transcript);
    const auto from = std::find(lines.begin(), lines.end(), "scene   CCBScenePvpRealTimeBattleMenu");
    ASSERT_NE(from, lines.end()) << transcript;
    EXPECT_EQ(std::vector<std::string>(from, lines.end()),
              (std::vector<std::string>{"scene   CCBScenePvpRealTimeBattleMenu",
                                        "dialog  opened (untitled) [Choose a party -> DIALOG_BUTTON_PARTY_SELECT]",
                                        "scene   CCBScenePvpRealTimeMatchingHost",
                                        "scene   CCBScenePvpBattleOfflinePlayerConfirm",
                                        "request pvp/load/getBattleCode", "scene   CCBScenePvpRealTimeMatchingHost",
                                        "dialog  opened (untitled) [Cancel -> http_conn_wait_cancel]",
                                        "dialog  opened (untitled) [Stop recruiting -> key_getbattle_code_cancle]"}))
        << transcript;
    EXPECT_NE(transcript.find("pvp     confirmation of battle kind 1, style 2"), std::string::npos) << transcript;
    // The server's code goes out once, sent (not refused for want of an open connection).
    std::vector<std::string> sent;
    std::istringstream all(transcript);
    for (std::string line; std::getline(all, line);) {
        if (line.find("SocketIOemit(\"message\", \"{\"battlecode\":\"12345678\"") != std::string::npos) {
            sent.push_back(line.substr(line.rfind(" -> ")));
        }
    }
    EXPECT_EQ(sent, std::vector<std::string>{" -> true"}) << transcript;
    const std::string log = peer.command(R"({"cmd":"log"})");
    EXPECT_NE(log.find("{\"uri\":\"requestbattlecode\",\"accepted\":true}"), std::string::npos) << log;
}

#endif

} // namespace
