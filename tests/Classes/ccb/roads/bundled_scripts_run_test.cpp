// Every bundled script of resources/scripts played alone, as the run command plays it: a new
// player against its own local game server and channel peer, to the script's last line with a
// clean exit. A script that comes to need an earlier run's folder or a server set-up it does not
// make itself fails here. The two-player scripts play beside their partner, both flat out.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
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

// The second host's script of each two-player script.
const std::map<std::string, std::string> kPartners = {{"pvp-condition-host.txt", "pvp-condition-join.txt"},
                                                      {"pvp-menu-code-host.txt", "pvp-menu-code-join.txt"}};

// The bundled scripts, a partner under its first host's name only.
std::vector<std::string> bundledScripts()
{
    std::vector<std::string> out;
    for (const auto& entry : std::filesystem::directory_iterator(kFolder)) {
        const std::string name = entry.path().filename().string();
        const bool partner = std::any_of(kPartners.begin(), kPartners.end(),
                                         [&name](const auto& pair) { return pair.second == name; });
        if (entry.is_regular_file() && entry.path().extension() == ".txt" && !partner) {
            out.push_back(name);
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

class BundledScriptRunTest : public ::testing::TestWithParam<std::string> {
protected:
    void TearDown() override
    {
        peer.stop();
        server.stop();
    }

    testing_support::TempDir devices;
    LocalGameServer server;
    LocalGameServer peer;  // the channel peer
};

TEST_P(BundledScriptRunTest, PlaysAloneToItsEnd)
{
    const std::string& name = GetParam();
    if (!LocalGameServer::nodeAvailable()) {
        GTEST_SKIP() << "node is not installed";
    }
    // The debug menu's script needs the developer tools and the server's test mode (as with the
    // run command's --debug-tools).
    const bool debugMenu = name == "debug-menu.txt";
#ifndef GAME_DEBUG_TOOLS
    if (debugMenu) {
        GTEST_SKIP() << "built without the developer tools";
    }
#endif
    // The peer checks every message's signature against the devices the server bound, as the
    // run command starts the two.
    std::vector<std::string> serverArgs{"--devices", devices.file("devices.json")};
    if (debugMenu) {
        serverArgs.push_back("--test-mode");
    }
    ASSERT_TRUE(server.start(testing_support::sourceDir() + "/config/settings.json", serverArgs));
    ASSERT_TRUE(peer.startScript("pvp/channel.js", {"--devices", devices.file("devices.json")}));
    const auto partner = kPartners.find(name);
    HostRun a(server, peer.port());
    HostRun b(server, peer.port());
    b.account("token-second");
    // A pair's scripts meet where one waits for the other's transcript ("wait rival").
    a.rival(b);
    b.rival(a);
    const int ceiling = 1200;  // virtual seconds, as the host gives a script
    ASSERT_TRUE(a.start(kFolder + name, ceiling));
    if (partner != kPartners.end()) {
        ASSERT_TRUE(b.start(kFolder + partner->second, ceiling));
        const std::string tb = b.finish();
        EXPECT_EQ(b.exitStatus(), 0) << partner->second << "\n" << tb;
    }
    const std::string ta = a.finish();
    EXPECT_EQ(a.exitStatus(), 0) << name << "\n" << ta;
}

INSTANTIATE_TEST_SUITE_P(Bundled, BundledScriptRunTest, ::testing::ValuesIn(bundledScripts()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string id = info.param.substr(0, info.param.size() - 4);
                             std::replace(id.begin(), id.end(), '-', '_');
                             return id;
                         });

#endif

} // namespace
