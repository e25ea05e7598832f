#include "support/LocalGameServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "engine/support/JsonParse.h"
#include "support/TestPaths.h"

extern char** environ;

namespace testing_support {

bool LocalGameServer::nodeAvailable()
{
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        if (!dir.empty() && access((dir + "/node").c_str(), X_OK) == 0) {
            return true;
        }
    }
    return false;
}

bool LocalGameServer::start(const std::string& settingsPath, const std::vector<std::string>& moreArgs)
{
    std::vector<std::string> args = {"--settings", settingsPath, "--save-checks"};
    args.insert(args.end(), moreArgs.begin(), moreArgs.end());
    return startScript("game/server.js", args);
}

bool LocalGameServer::startScript(const std::string& script, const std::vector<std::string>& scriptArgs)
{
    int in[2];
    int out[2];
    if (pipe2(in, O_CLOEXEC) != 0) {
        return false;
    }
    if (pipe2(out, O_CLOEXEC) != 0) {
        close(in[0]);
        close(in[1]);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    std::vector<std::string> args = {"node", sourceDir() + "/server/" + script, "--port", "0", "--exit-with-stdin"};
    args.insert(args.end(), scriptArgs.begin(), scriptArgs.end());
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(&a[0]);
    }
    argv.push_back(nullptr);
    int spawned = posix_spawnp(&m_pid, "node", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    m_toServer = in[1];
    m_fromServer = out[0];
    if (spawned != 0) {
        m_pid = -1;
        stop();
        return false;
    }
    std::string line;
    // Many peers starting at once on a loaded machine may take a while to listen.
    if (!readLine(line, 60000) || line.rfind("listening ", 0) != 0) {
        stop();
        return false;
    }
    m_port = std::atoi(line.c_str() + 10);
    return m_port > 0;
}

void LocalGameServer::stop()
{
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_pid = -1;
    }
    for (int* fd : {&m_toServer, &m_fromServer}) {
        if (*fd >= 0) {
            close(*fd);
            *fd = -1;
        }
    }
    m_buffer.clear();
}

std::string LocalGameServer::command(const std::string& json)
{
    std::string line = json + "\n";
    if (m_toServer < 0 || write(m_toServer, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
        return "";
    }
    picojson::value v;
    const std::string cmd = engine::parseJson(json, v) && v.is<picojson::object>() && v.get("cmd").is<std::string>()
                                ? v.get("cmd").get<std::string>()
                                : "";
    std::string reply;
    while (readLine(reply, 10000)) {
        if (reply.rfind("ok ", 0) != 0 || reply == "ok " + cmd) {
            return reply;
        }
    }
    return "";
}

std::string LocalGameServer::exchange(const std::string& bytes, int timeoutMs)
{
    int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(m_port));
    std::string received;
    if (fd < 0 || connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(bytes.size())) {
        if (fd >= 0) {
            close(fd);
        }
        return received;
    }
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd p{fd, POLLIN, 0};
        if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) {
            break;
        }
        char chunk[4096];
        ssize_t n = recv(fd, chunk, sizeof chunk, 0);
        if (n <= 0) {
            break;
        }
        received.append(chunk, static_cast<size_t>(n));
    }
    close(fd);
    return received;
}

bool LocalGameServer::readLine(std::string& line, int timeoutMs)
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        size_t end = m_buffer.find('\n');
        if (end != std::string::npos) {
            line = m_buffer.substr(0, end);
            m_buffer.erase(0, end + 1);
            return true;
        }
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || m_fromServer < 0) {
            return false;
        }
        pollfd p{m_fromServer, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left.count())) <= 0) {
            continue;
        }
        char chunk[4096];
        ssize_t n = read(m_fromServer, chunk, sizeof chunk);
        if (n <= 0) {
            return false;
        }
        m_buffer.append(chunk, static_cast<size_t>(n));
    }
}

} // namespace testing_support
