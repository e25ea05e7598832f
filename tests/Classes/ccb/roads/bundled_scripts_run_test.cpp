// Every bundled script of resources/scripts played alone, as the run command plays it: a new
// player against its own local game server and channel peer, to the script's last line with a
// clean exit. A script that comes to need an earlier run's folder or a server set-up it does not
// make itself fails here. The two-player scripts play beside their partner, both flat out.
// The roads' own pictures read as a player reads them: each road played by the host that puts
// every picture it takes (both hosts of a pair), the scene as drawn, through the reading rules
// (no shown text over another on one layer, none past the screen, its box, its clip or the side
// of its list, no row cut by its list where it cannot scroll, none outside its dialog's frame, a
// dialog's rows inside it, an open dialog's background over the whole screen, no guide balloon
// past the screen or empty, a caption's guide on its plate with nothing else over it, no number
// without a caption beside it that says what it counts, no text or control partly under a
// picture drawn over it; support/ScreenReading.h). What a rule finds fails the road unless the table below names it,
// with the reason.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/HostRun.h"
#include "support/LocalGameServer.h"
#include "support/ScreenReading.h"
#include "support/TestPaths.h"

namespace {

using testing_support::HostRun;
using testing_support::LocalGameServer;
namespace reading = testing_support::reading;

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
        first.reset();
        second.reset();
        peer.stop();
        server.stop();
    }
    // The peers the script needs and its two hosts, the second as the second player: a pair's
    // scripts meet where one waits for the other's transcript ("wait rival"). The debug menu's
    // script needs the developer tools and the server's test mode (as with the run command's
    // --debug-tools); a test whose script cannot play here is skipped.
    void startForScript(const std::string& name)
    {
        if (!LocalGameServer::nodeAvailable()) {
            GTEST_SKIP() << "node is not installed";
        }
        const bool debugMenu = name == "debug-menu.txt";
#ifndef GAME_DEBUG_TOOLS
        if (debugMenu) {
            GTEST_SKIP() << "built without the developer tools";
        }
#endif
        ASSERT_NO_FATAL_FAILURE(startPeers(debugMenu));
        first = std::make_unique<HostRun>(server, peer.port());
        second = std::make_unique<HostRun>(server, peer.port());
        second->account("token-second");
        first->rival(*second);
        second->rival(*first);
    }
    // The game server (in its test mode when asked) and the channel peer, which checks every
    // message's signature against the devices the server bound, as the run command starts them.
    void startPeers(bool testMode = false)
    {
        std::vector<std::string> serverArgs{"--devices", devices.file("devices.json")};
        if (testMode) {
            serverArgs.push_back("--test-mode");
        }
        ASSERT_TRUE(server.start(testing_support::sourceDir() + "/config/settings.json", serverArgs));
        ASSERT_TRUE(peer.startScript("pvp/channel.js", {"--devices", devices.file("devices.json")}));
    }

    testing_support::TempDir devices;
    LocalGameServer server;
    LocalGameServer peer;  // the channel peer
    std::unique_ptr<HostRun> first, second;  // made once the peers listen
};

TEST_P(BundledScriptRunTest, PlaysAloneToItsEnd)
{
    const std::string& name = GetParam();
    startForScript(name);
    if (IsSkipped() || HasFatalFailure()) {
        return;
    }
    const auto partner = kPartners.find(name);
    HostRun& a = *first;
    HostRun& b = *second;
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

// A fault a rule found on a road's picture, as the reading host writes it.
struct PictureFault {
    std::string picture, scene, rule, path, other, line;
};

std::vector<PictureFault> readFaults(const std::string& file)
{
    std::vector<PictureFault> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> fields;
        std::istringstream parts(line);
        for (std::string field; std::getline(parts, field, '\t');) {
            fields.push_back(field);
        }
        if (fields.size() == 6) {
            out.push_back({fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]});
        } else {
            ADD_FAILURE() << "not a fault line: " << line;
        }
    }
    return out;
}

// Faults the screens are built with, and those left to a screen's own pass: by scene file (a part
// of its name, "" for every scene), the rule ("" for every rule), and a named holder of the text
// or row at fault or of the one it lies under ("" for any).
struct Meant {
    const char* scene;
    const char* rule;
    const char* holder;
};

bool holds(const std::string& path, const char* holder)
{
    if (!*holder) {
        return true;
    }
    std::istringstream parts(path);
    for (std::string part; std::getline(parts, part, '/');) {
        if (part == holder) {
            return true;
        }
    }
    return false;
}

const Meant kMeant[] = {
    // The footer's news line runs across the screen and scrolls through its clip.
    {"", reading::kPastItsBox, "_ccbNodeMarqueeNode"},
    {"", reading::kPastTheScreen, "_ccbNodeMarqueeNode"},
    // The skill rebirth's paged skill list lays its 48-point cells out as the list's paged strip
    // does: a third of a cell below the top of a content one cell high, shown from its top in a
    // window 50 points high, so each cell's top 8 points stand above the window.
    {"CCBSceneTransmigrationSkill", reading::kRowCutByItsList, "m_ccbScrollView"},
    // A member's HP and MP digits stand on its green and blue gauges under its icon (the battles'
    // status strips, the party panels, the quest map's target window).
    {"", reading::kBareNumber, "_status"},
    {"", reading::kBareNumber, "_ccbStatusFrame"},
    {"CCBSceneQuestMap", reading::kBareNumber, "_ccbTargetNode"},
    // A count on its icon's badge: the home page's unread mails, a friend row's monsters.
    {"", reading::kBareNumber, "_ccbBadgeNumber"},
    // The PvP navigator's balloon stands over the menu's rows at its place (y 123) while it
    // explains the menu, which takes no touches until it closes.
    {"CCBScenePvpTrialMenu", reading::kUnderAPicture, "_ccbWindow"},
    // The evolution screen's material counts stand under their item icons, as the screen's
    // decoration of a material icon places them.
    {"CCBSceneEvolution", reading::kPastItsBox, "_ccbNodeMat1"},
    {"CCBSceneEvolution", reading::kPastItsBox, "_ccbNodeMat2"},
    {"CCBSceneEvolution", reading::kPastItsBox, "_ccbNodeMat3"},
    {"CCBSceneEvolution", reading::kPastItsBox, "_ccbNodeMat4"},
    {"CCBSceneEvolution", reading::kPastItsBox, "_ccbNodeMat5"},
    // The debug menu's build lines: the master data's version, build and update time, the
    // resources' version, for a developer.
    {"", reading::kBareNumber, "_ccbLabelMasterVersion"},
    {"", reading::kBareNumber, "_ccbLabelMasterBuild"},
    {"", reading::kBareNumber, "_ccbLabelResourceVersion"},
};

bool meant(const PictureFault& f)
{
    return std::any_of(std::begin(kMeant), std::end(kMeant), [&](const Meant& m) {
        return f.scene.find(m.scene) != std::string::npos && (!*m.rule || f.rule == m.rule) &&
               (holds(f.path, m.holder) || holds(f.other, m.holder));
    });
}

// The host that reads its pictures, built beside the host program.
std::string readingHost()
{
    return (std::filesystem::path(GAME_HOST_PROGRAM).parent_path() / "picture_reading_host").string();
}

// The bundled roads' own pictures, each put through the reading rules as the host takes it; a
// pair's two hosts play side by side as in the run test above, each reading its own pictures.
class RoadPicturesRunTest : public BundledScriptRunTest {};

TEST_P(RoadPicturesRunTest, EveryPictureReads)
{
    const std::string& name = GetParam();
    startForScript(name);
    if (IsSkipped() || HasFatalFailure()) {
        return;
    }
    const auto partner = kPartners.find(name);
    std::vector<std::pair<HostRun*, std::string>> hosts{{first.get(), name}};
    if (partner != kPartners.end()) {
        hosts.emplace_back(second.get(), partner->second);
    }
    for (const auto& [host, script] : hosts) {
        host->program(readingHost());
        host->addOptions({"--pictures", host->file("pictures"), "--reading", host->file("reading.txt")});
        ASSERT_TRUE(host->start(kFolder + script, 1200)) << script;
    }
    for (auto it = hosts.rbegin(); it != hosts.rend(); ++it) {
        const auto& [host, script] = *it;
        const std::string transcript = host->finish();
        EXPECT_EQ(host->exitStatus(), 0) << script << "\n" << transcript;
        EXPECT_EQ(testing_support::transcript::faults(transcript), std::vector<std::string>()) << script;
        size_t pictures = 0;
        for (const auto& entry : std::filesystem::directory_iterator(host->file("pictures"))) {
            pictures += entry.path().extension() == ".png";
        }
        EXPECT_GE(pictures, 5u) << script << " took too few pictures to read";
        for (const PictureFault& f : readFaults(host->file("reading.txt"))) {
            EXPECT_TRUE(meant(f)) << script << ", " << f.picture << " (" << f.scene << "), " << f.rule << ": "
                                  << f.line;
        }
    }
}

// Every bundled road, a pair under its first host's name.
INSTANTIATE_TEST_SUITE_P(Bundled, RoadPicturesRunTest, ::testing::ValuesIn(bundledScripts()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string id = info.param.substr(0, info.param.size() - 4);
                             std::replace(id.begin(), id.end(), '-', '_');
                             return id;
                         });

#endif

} // namespace
