#include "support/HostRun.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

#include "support/LocalGameServer.h"

extern char** environ;

namespace testing_support {

namespace {

const char* const kTranscriptFile = "transcript.txt";

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

} // namespace

HostRun::HostRun(const LocalGameServer& server, int channelPort)
    : m_domain(server.domain()), m_serverIn(server.commandInput())
{
    m_folder.write("settings.json", settingsFor(server, channelPort));
}

std::string HostRun::settingsFor(const LocalGameServer& server, int channelPort)
{
    std::string text = readFile(sourceDir() + "/config/settings.json");
    const std::string host = server.domain();
    text.insert(text.find('{') + 1, "\"assetsDownloadBase\": \"" + host + "assets/dl/\", ");
    for (const std::string key : {"\"serverDomain\": \"game.example.com/\"",
                                  "\"stagingServerDomain\": \"staging.game.example.com/\""}) {
        const size_t at = text.find(key);
        EXPECT_NE(at, std::string::npos) << key;
        if (at != std::string::npos) {
            text.replace(at, key.size(), key.substr(0, key.find(':')) + ": \"" + host + "\"");
        }
    }
    if (channelPort != 0) {
        const std::string key = "\"channelPort\": ";
        const size_t at = text.find(key);
        EXPECT_NE(at, std::string::npos) << key;
        if (at != std::string::npos) {
            const size_t end = text.find_first_not_of("0123456789", at + key.size());
            text.replace(at + key.size(), end - at - key.size(), std::to_string(channelPort));
        }
    }
    return text;
}

std::string HostRun::script(const std::vector<std::string>& files, const Edits& edits, const std::string& name)
{
    std::string text;
    for (const std::string& file : files) {
        const std::string part = readFile(file);
        EXPECT_FALSE(part.empty()) << file;
        // A "play" line names its file relative to its own script's folder, not this run's.
        const std::string folder = file.substr(0, file.rfind('/') + 1);
        std::istringstream lines(part);
        for (std::string line; std::getline(lines, line);) {
            const size_t verb = line.find(" play ");
            const size_t name = line.find_first_not_of(' ', verb + 6);
            if (line.rfind("#", 0) != 0 && verb != std::string::npos && name != std::string::npos &&
                line[name] != '/' && line.find_first_not_of(" .+0123456789") == verb + 1) {
                line.insert(name, folder);
            }
            text += line + "\n";
        }
    }
    for (const auto& [from, to] : edits) {
        EXPECT_NE(text.find(from), std::string::npos) << from;
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
            text.replace(at, from.size(), to);
        }
    }
    m_folder.write(name, text);
    return m_folder.file(name);
}

bool HostRun::start(const std::string& script, int seconds)
{
#ifdef GAME_HOST_PROGRAM
    if (running()) {
        return false;
    }
    // A fixed wall clock gives every run the same random seed; the script's "server" lines go to
    // the server's standard input, the host's descriptor 3.
    std::vector<std::string> args = {m_program.empty() ? GAME_HOST_PROGRAM : m_program, "--wall-clock", "1798329600000",
                                     "--seconds", std::to_string(seconds),
                                     "--writable", m_folder.file("w"), "--resources", GAME_SAMPLE_RESOURCES};
    if (!script.empty()) {
        args.insert(args.end(), {"--script", script});
    }
    args.insert(args.end(), m_options.begin(), m_options.end());
    if (m_serverIn >= 0) {
        args.insert(args.end(), {"--server-commands", "/dev/fd/3"});
    }
    if (!m_rival.empty()) {
        args.insert(args.end(), {"--rival", m_rival});
    }
    if (!m_account.empty()) {
        args.insert(args.end(), {"--account", m_account});
    }
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(&a[0]);
    }
    argv.push_back(nullptr);
    // The settings are this run's own: the environment is the test's with GAME_SETTINGS replaced.
    std::vector<std::string> env = {"GAME_SETTINGS=" + m_folder.file("settings.json")};
    for (char** e = environ; *e; ++e) {
        if (std::string(*e).rfind("GAME_SETTINGS=", 0) != 0) {
            env.emplace_back(*e);
        }
    }
    std::vector<char*> envp;
    for (std::string& e : env) {
        envp.push_back(&e[0]);
    }
    envp.push_back(nullptr);
    const std::string out = m_folder.file(kTranscriptFile);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (m_serverIn >= 0) {
        posix_spawn_file_actions_adddup2(&actions, m_serverIn, 3);
    }
    // A loaded machine may refuse a process for a moment; tried again a few times.
    int spawned = 0;
    for (int attempt = 0; attempt < 5; ++attempt) {
        spawned = posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), envp.data());
        if (spawned != EAGAIN && spawned != ENOMEM && spawned != ETXTBSY) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200 << attempt));
    }
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << argv[0] << ": " << std::strerror(spawned);
        m_pid = -1;
        return false;
    }
    return true;
#else
    (void)script;
    (void)seconds;
    return false;
#endif
}

void HostRun::rival(const HostRun& other)
{
    m_rival = other.file(kTranscriptFile);
}

std::string HostRun::finish()
{
    if (running()) {
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        m_pid = -1;
    }
    return transcript();
}

std::string HostRun::run(const std::string& script, int seconds)
{
    EXPECT_TRUE(start(script, seconds)) << script;
    const std::string out = finish();
    EXPECT_EQ(m_status, 0) << out;
    EXPECT_EQ(transcript::faults(out, m_expectedFaults), std::vector<std::string>()) << script;
    return out;
}

bool HostRun::waitFor(const std::string& text, int seconds, const std::string& after)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        const std::string so = transcript();
        const size_t from = after.empty() ? 0 : so.find(after);
        if (from != std::string::npos && so.find(text, from) != std::string::npos) {
            return true;
        }
        int status = 0;
        if (!running() || waitpid(m_pid, &status, WNOHANG) == m_pid) {
            if (running()) {
                m_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
                m_pid = -1;
            }
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

void HostRun::kill()
{
    if (running()) {
        ::kill(m_pid, SIGKILL);
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_status = -1;
        m_pid = -1;
    }
}

long HostRun::residentPeakKilobytes() const
{
    std::ifstream status("/proc/" + std::to_string(m_pid) + "/status");
    for (std::string line; running() && std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return 0;
}

std::string HostRun::transcript() const
{
    return readFile(m_folder.file(kTranscriptFile));
}

namespace transcript {

std::vector<std::string> road(const std::string& transcript)
{
    std::vector<std::string> out;
    std::istringstream lines(transcript);
    for (std::string line; std::getline(lines, line);) {
        const size_t at = line.find("] ");
        if (line.rfind("[", 0) != 0 || at == std::string::npos) {
            continue;
        }
        const std::string what = line.substr(at + 2);
        if (what.rfind("scene ", 0) == 0 && what.find("(transition)") == std::string::npos) {
            out.push_back(what.substr(0, what.find(" (stack")));
        } else if (what.rfind("request ", 0) == 0) {
            const size_t path = what.find("/quorvath/");
            out.push_back("request " + (path == std::string::npos
                                            ? std::string("asset part")
                                            : what.substr(path + 10, what.find(' ', path) - path - 10)));
        } else if (what.rfind("dialog  opened", 0) == 0) {
            out.push_back(what);
        }
    }
    return out;
}

std::vector<std::string> said(const std::string& transcript, const std::string& from)
{
    std::vector<std::string> out;
    const size_t start = transcript.find(from);
    std::istringstream rest(start == std::string::npos ? std::string() : transcript.substr(start));
    for (std::string line; std::getline(rest, line);) {
        const size_t at = line.find("] ");
        out.push_back(at == std::string::npos ? "" : line.substr(at + 2));
    }
    return out;
}

std::vector<std::string> faults(const std::string& transcript, const std::vector<std::string>& expected)
{
    std::vector<std::string> out;
    std::istringstream lines(transcript);
    for (std::string line; std::getline(lines, line);) {
        const size_t at = line.find("] ");
        const std::string what = line.rfind("[", 0) == 0 && at != std::string::npos ? line.substr(at + 2) : line;
        const bool fault = what.rfind("warn ", 0) == 0 || what.rfind("error ", 0) == 0 ||
                           what.find("cannot read") != std::string::npos;
        if (fault && std::none_of(expected.begin(), expected.end(), [&what](const std::string& e) {
                return what.find(e) != std::string::npos;
            })) {
            out.push_back(what);
        }
    }
    return out;
}

void expectInOrder(const std::vector<std::string>& lines, const std::vector<const char*>& wanted,
                   const std::string& transcript)
{
    auto at = lines.begin();
    for (const char* line : wanted) {
        at = std::find(at, lines.end(), line);
        EXPECT_NE(at, lines.end()) << line << "\n" << transcript;
    }
}

} // namespace transcript

} // namespace testing_support
