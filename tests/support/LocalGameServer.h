#pragma once
// The local game server (server/game/server.js) as a child process of one test: started on a
// free loopback port, steered through its command lines, stopped with the test.
//
// The local server's answers: `server/fixtures` (`replies.json`, `master.json`, `savedata.json`). A
// test starts the server with `LocalGameServer` (another fixtures folder with `--fixtures`) and
// steers it with stdin commands (`delay`, `fail`, `result`, `log`, ..., listed at the top of
// `server/game/server.js`; `drop` loses a request's answer after the server applied it, so that
// libcurl sends the request again and the server answers it with its first answer; `quest` picks the "quest_full" fixture for the next "dungeon/start",
// `newday` starts a game day whose first "load" carries the login bonus, `pvpvariant` makes a PvP
// path answer a variant of the "pvp_variants" fixture: endless events, finish messages, campaign
// bonuses, the one-round league start of `pvp-league.txt`'s battle, and the real-time starts: three
// rounds ("short"), a lone defender who falls in round one ("decisive", "decisive_skill" with a
// listed skill) and another seed for the defender).

#include <sys/types.h>

#include <string>
#include <vector>

namespace testing_support {

class LocalGameServer {
public:
    LocalGameServer() = default;
    ~LocalGameServer() { stop(); }
    LocalGameServer(const LocalGameServer&) = delete;
    LocalGameServer& operator=(const LocalGameServer&) = delete;

    static bool nodeAvailable();
    // False when it does not come up within a few seconds.
    bool start(const std::string& settingsPath, const std::vector<std::string>& moreArgs = {});
    // Another of the local servers (a script below server/, such as "pvp/channel.js") with
    // its own arguments, on a free port, ending with the test's standard input.
    bool startScript(const std::string& script, const std::vector<std::string>& scriptArgs);
    void stop();
    bool running() const { return m_pid > 0; }
    int port() const { return m_port; }
    std::string domain() const { return "127.0.0.1:" + std::to_string(m_port) + "/"; }
    // Sends one command object and returns the server's reply line ("" on a time-out), passing
    // over the acknowledgements of other commands (a host run's script sends some too).
    std::string command(const std::string& json);
    // The write end of the server's standard input, for a host run's "server" lines (-1: none).
    int commandInput() const { return m_toServer; }
    // Sends the bytes over a new connection to the server's port and returns what comes back
    // until the server closes it or the time is up.
    std::string exchange(const std::string& bytes, int timeoutMs = 5000);

private:
    bool readLine(std::string& line, int timeoutMs);

    pid_t m_pid = -1;
    int m_toServer = -1;
    int m_fromServer = -1;
    int m_port = 0;
    std::string m_buffer;
};

} // namespace testing_support
