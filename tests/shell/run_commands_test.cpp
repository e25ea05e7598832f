// The project's commands (scripts/*.sh) as a user meets them: help and bad arguments answered at
// once, before any build, and the hosts' real exit status. Each runs on a copy of the scripts in
// a temporary tree, so nothing they would build or start can reach the checkout; the host, the
// build tool and the local peers are stand-ins there.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/TestPaths.h"

namespace {

using testing_support::sourceDir;
using testing_support::TempDir;

struct Ran {
    int status = -1;
    std::string output;  // standard output and error together
    std::string err;     // standard error alone
};

class RunCommandsTest : public testing::Test {
protected:
    RunCommandsTest()
    {
        namespace fs = std::filesystem;
        for (const char* name : {"run.sh", "test.sh", "fuzz.sh", "random-play.sh", "bench.sh"}) {
            fs::create_directories(tree.path() + "scripts");
            fs::copy_file(sourceDir() + "/scripts/" + name, tree.file(std::string("scripts/") + name));
        }
        fs::create_directories(tree.path() + "tools");
        fs::copy_file(sourceDir() + "/tools/contact-sheet.py", tree.file("tools/contact-sheet.py"));
        tree.write("resources/scripts/plain.txt", "1 back\n");
        tree.write("resources/scripts/main-road.txt", "1 back\n");
        tree.write("resources/scripts/tools.txt", "# Needs the developer tools: run it with --debug-tools\n1 back\n");
        tree.write("a-file", "x");
        // Stand-ins: set-up and build do nothing, the peers start nowhere.
        tree.write("scripts/setup.sh", "exit 0\n");
        tree.write("scripts/local-peers.sh", "start_local_peers() { echo '{}' >\"$work/settings.json\"; "
                                             "echo \"server ${server_args[*]}\" >>server-args; }\n");
        tree.write("bin/cmake", "#!/bin/sh\necho cmake \"$@\" >>\"$(dirname \"$0\")/../cmake-calls\"\n");
        chmod(tree.file("bin/cmake").c_str(), 0755);
    }

    // The host stand-in: the shell text runs with the host's arguments in "$@".
    void host(const std::string& body)
    {
        tree.write("build/run/game_host", "#!/bin/bash\n" + body + "\n");
        chmod(tree.file("build/run/game_host").c_str(), 0755);
    }

    Ran run(const std::string& args)
    {
        const std::string err = tree.file("stderr");
        const std::string cmd = "cd '" + tree.path() + "' && PATH='" + tree.path() + "bin':\"$PATH\" timeout 20 bash " +
                                args + " 2>'" + err + "'";
        Ran r;
        if (FILE* p = popen(cmd.c_str(), "r")) {
            char buffer[4096];
            size_t n;
            while ((n = fread(buffer, 1, sizeof buffer, p)) > 0) {
                r.output.append(buffer, n);
            }
            int raw = pclose(p);
            r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        }
        std::ifstream in(err);
        r.err.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        r.output += r.err;
        return r;
    }

    bool built() const { return std::filesystem::exists(tree.file("cmake-calls")); }

    TempDir tree;
};

TEST_F(RunCommandsTest, HelpAndBadArgumentsAreAnsweredBeforeAnyBuild)
{
    struct Case {
        const char* args;
        int status;
        const char* says;
    };
    const Case cases[] = {
        {"scripts/run.sh --help", 0, "--with FILE"},
        {"scripts/run.sh -h", 0, "game_host --help"},
        {"scripts/run.sh --script", 2, "--script needs a value"},
        {"scripts/run.sh --with resources/scripts/plain.txt", 2, "--with needs --script"},
        {"scripts/run.sh --writable a-file", 2, "--writable a-file is not a folder"},
        {"scripts/run.sh --script nowhere.txt", 2, "no script nowhere.txt"},
        {"scripts/run.sh --script resources/scripts/tools.txt", 2, "needs the developer tools: add --debug-tools"},
        {"scripts/run.sh --script resources/scripts/plain.txt --with resources/scripts/tools.txt", 2,
         "needs the developer tools"},
        {"scripts/run.sh --clock soon", 2, "--clock takes only"},
        {"scripts/run.sh --wall-clock noon", 2, "--wall-clock takes Unix milliseconds"},
        {"scripts/test.sh --help", 0, "Usage: bash scripts/test.sh"},
        {"scripts/test.sh everything", 2, "takes no arguments"},
        {"scripts/fuzz.sh --help", 0, "FUZZ_JOBS"},
        {"scripts/fuzz.sh abc", 2, "positive whole number"},
        {"scripts/fuzz.sh 5 nothing_such", 2, "no libFuzzer target nothing_such"},
        {"scripts/random-play.sh --help", 0, "SEED SECONDS"},
        {"scripts/random-play.sh abc 10", 2, "the seed is a whole number"},
        {"scripts/random-play.sh 7", 2, "a seed and a length"},
        {"scripts/random-play.sh 7 60 --faults lots", 2, "--faults takes a rate"},
        {"scripts/random-play.sh 7 60 --keep", 2, "--keep needs a folder"},
        {"scripts/bench.sh --help", 0, "--benchmark_filter"},
    };
    for (const Case& c : cases) {
        Ran r = run(c.args);
        EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.args << "\n" << r.output;
        EXPECT_FALSE(built()) << c.args << " built before it answered";
    }
}

// Each command builds only what it runs: the run command the host and its sample pack, the
// benchmark command the benchmarks (which depend on the host they time).
TEST_F(RunCommandsTest, EachCommandBuildsOnlyWhatItRuns)
{
    host("exit 0");
    const struct {
        const char* args;
        const char* targets;
    } cases[] = {
        {"scripts/run.sh --script resources/scripts/plain.txt",
         " --target game_host scene_pack text_pack floor_pack sound_pack\n"},
        {"scripts/bench.sh", " --target game_bench\n"},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(tree.file("cmake-calls"));
        run(c.args);
        std::ifstream in(tree.file("cmake-calls"));
        std::string line;
        int builds = 0;
        while (std::getline(in, line)) {
            if (line.rfind("cmake --build ", 0) == 0) {
                ++builds;
                const size_t at = line.find(" --target");
                EXPECT_EQ(at == std::string::npos ? "every target\n" : line.substr(at) + "\n", c.targets) << c.args;
            }
        }
        EXPECT_EQ(builds, 1) << c.args;
    }
}

// A run on a given writable folder starts the game server on the state folder beside it, so a
// later run on the same folder goes on; a run on a fresh folder keeps no state.
TEST_F(RunCommandsTest, AGivenWritableFolderKeepsTheServersPlayersBesideIt)
{
    host("exit 0");
    Ran fresh = run("scripts/run.sh --script resources/scripts/plain.txt");
    ASSERT_EQ(fresh.status, 0) << fresh.output;
    Ran kept = run("scripts/run.sh --writable " + tree.file("player/") + " --script resources/scripts/plain.txt");
    ASSERT_EQ(kept.status, 0) << kept.output;
    std::ifstream recorded(tree.file("server-args"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(recorded), std::istreambuf_iterator<char>()),
              "server \nserver --state " + tree.file("player") + ".server\n");
}

TEST_F(RunCommandsTest, EachHostsRealExitStatusReachesTheUserAndAKilledHostIsNamed)
{
    host("echo \"[   0.000] host    transcript\"; [ \"$KILL_ME\" = 1 ] && kill -9 $$; exit ${HOST_STATUS:-0}");
    Ran ok = run("scripts/run.sh --script resources/scripts/plain.txt");
    EXPECT_EQ(ok.status, 0) << ok.output;
    EXPECT_TRUE(built());
    // The transcript alone on standard output; building and launching say so on standard error.
    EXPECT_EQ(ok.output.substr(0, ok.output.size() - ok.err.size()), "[   0.000] host    transcript\n");
    EXPECT_NE(ok.err.find("progress in build/run.log"), std::string::npos) << ok.err;

    host("exit 3");
    Ran failed = run("scripts/run.sh --script resources/scripts/plain.txt");
    EXPECT_EQ(failed.status, 3) << failed.output;
    EXPECT_NE(failed.err.find("the host exited with status 3"), std::string::npos) << failed.err;

    host("kill -9 $$");
    Ran killed = run("scripts/run.sh --script resources/scripts/plain.txt");
    EXPECT_EQ(killed.status, 137) << killed.output;
    EXPECT_NE(killed.err.find("the host was killed by signal 9 (KILL, status 137)"), std::string::npos) << killed.err;

    // Two hosts: the second one's script names it, and only it dies.
    host("for a in \"$@\"; do [ \"$a\" = resources/scripts/main-road.txt ] && kill -9 $$; done; echo played");
    Ran pair = run("scripts/run.sh --script resources/scripts/plain.txt --with resources/scripts/main-road.txt");
    EXPECT_EQ(pair.status, 137) << pair.output;
    EXPECT_NE(pair.output.find("A played"), std::string::npos) << pair.output;
    EXPECT_NE(pair.err.find("host B was killed by signal 9"), std::string::npos) << pair.err;
    EXPECT_EQ(pair.err.find("host A"), std::string::npos) << pair.err;
}

TEST_F(RunCommandsTest, TwoHostsWritePicturesIntoTheirOwnFoldersAndOneSheetShowsBothByTime)
{
    // The host stand-in writes one picture and its sheet where --pictures says, at a time that
    // depends on its account (B's comes first).
    host("dir=''; t=2.5; prev=''; for a in \"$@\"; do [ \"$prev\" = --pictures ] && dir=$a; "
         "[ \"$a\" = token-second ] && t=1.25; prev=$a; done; mkdir -p \"$dir\"; : >\"$dir/001-Scene.png\"; "
         "printf '<figure><a href=\"001-Scene.png\"><img src=\"001-Scene.png\"></a><figcaption>[%8.3f] scene   X"
         "<br>001-Scene.png</figcaption></figure>\\n' $t >\"$dir/index.html\"");
    Ran pair = run("scripts/run.sh --pictures shots --script resources/scripts/plain.txt --with "
                   "resources/scripts/main-road.txt");
    ASSERT_EQ(pair.status, 0) << pair.output;
    EXPECT_TRUE(std::filesystem::exists(tree.file("shots/A/001-Scene.png")));
    EXPECT_TRUE(std::filesystem::exists(tree.file("shots/B/001-Scene.png")));
    std::ifstream in(tree.file("shots/index.html"));
    const std::string sheet((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t b = sheet.find("B/001-Scene.png");
    const size_t a = sheet.find("A/001-Scene.png");
    ASSERT_NE(a, std::string::npos) << sheet;
    ASSERT_NE(b, std::string::npos) << sheet;
    EXPECT_LT(b, a) << "ordered by time: " << sheet;
    EXPECT_NE(sheet.find("[   1.250]"), std::string::npos) << sheet;
}

} // namespace
