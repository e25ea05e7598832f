#pragma once
// The headless host program (game_host) as a child process of a run test, against the local
// game server: its own folder with the client's settings (the server as game server and asset
// host, and the channel peer's port when one is given) and a writable folder "w", a script
// played flat out (its "server" lines reaching the server's standard input), and the
// transcript it prints. Several may run at once (each reads its own settings), and one may be
// killed mid-run. Two that meet over the channel play flat out too: each names the other as its
// rival, and their scripts' "wait rival" lines hold one until the other's transcript shows the
// step it needs (while a socket is live the host keeps the wall clock's pace by itself).

#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

#include "support/TestPaths.h"

namespace testing_support {

class LocalGameServer;

class HostRun {
public:
    // Writes the settings for that server (and a channel peer's port, 0: the settings' one)
    // into a fresh folder.
    explicit HostRun(const LocalGameServer& server, int channelPort = 0);
    ~HostRun() { kill(); }
    HostRun(const HostRun&) = delete;
    HostRun& operator=(const HostRun&) = delete;

    // The client's settings (config/settings.json) with the server as game server and asset host,
    // and "channelPort" the peer's port unless it is 0.
    static std::string settingsFor(const LocalGameServer& server, int channelPort = 0);
    using Edits = std::vector<std::pair<std::string, std::string>>;
    // One script of the files' lines (their times stay as they are) with each `from` replaced by
    // its `to` (another row, a line left out), written into this run's folder under `name`;
    // returns its path. Every `from` must occur. The files' "play" lines keep naming the files
    // beside them; edits reach only the files' own lines.
    std::string script(const std::vector<std::string>& files, const Edits& edits = {},
                       const std::string& name = "script.txt");

    // Starts the host on the script (none when empty) with a ceiling of `seconds` of game time,
    // with its transcript written to a file of the folder. False when it cannot start (or one
    // still runs).
    bool start(const std::string& script, int seconds);
    // The later runs start this program in the host program's place (it takes the host's options).
    void program(std::string path) { m_program = std::move(path); }
    // More options for the host's command line in the runs that follow (e.g. "--random", "7").
    void addOptions(std::vector<std::string> options) { m_options = std::move(options); }
    // A file of this run's folder.
    std::string file(const std::string& name) const { return m_folder.file(name); }
    // Waits for the running host to end and returns its whole transcript.
    std::string finish();
    // start() then finish(), expecting a clean exit and a transcript without faults (warnings,
    // errors, files that cannot be read) other than those holding an expected fragment.
    std::string run(const std::string& script, int seconds);
    // The later runs' "wait rival" lines look in that host's transcript.
    void rival(const HostRun& other);
    // Every "login ok" of the later runs logs in with this token (another player's).
    void account(std::string token) { m_account = std::move(token); }
    // The fragments of the faults a road makes on purpose, for the runs that follow.
    void expectFaults(std::vector<std::string> fragments) { m_expectedFaults = std::move(fragments); }
    // Waits (at most `seconds` of wall time) until the transcript holds `text` at or after the
    // line that holds `after`; false when the host ended or the time ran out first.
    bool waitFor(const std::string& text, int seconds, const std::string& after = "");
    // Ends the running host at once, as a device that loses power; nothing when none runs.
    void kill();

    bool running() const { return m_pid > 0; }
    int exitStatus() const { return m_status; }  // of the last finished run: the exit code, or -1 when killed
    // The running host's resident peak so far (VmHWM, kilobytes); 0 once it has ended, reaped or not.
    long residentPeakKilobytes() const;
    std::string transcript() const;               // of the current or last run so far
    std::string writable() const { return m_folder.file("w"); }

private:
    std::string m_domain;
    int m_serverIn = -1;  // the server's standard input
    std::string m_rival;  // the rival's transcript file, or empty
    TempDir m_folder;
    pid_t m_pid = -1;
    int m_status = 0;
    std::vector<std::string> m_expectedFaults;
    std::string m_account;
    std::vector<std::string> m_options;
    std::string m_program;  // empty: the host program
};

// Reading a host transcript: lines are "[time] tag     text".
namespace transcript {

// The lines that name a scene, a request or a dialog, without their times.
std::vector<std::string> road(const std::string& transcript);
// What each line from the first one holding `from` says, without its time.
std::vector<std::string> said(const std::string& transcript, const std::string& from);
// The warning and error lines and every line that tells of a file that cannot be read, without
// their times, except those holding one of the `expected` fragments (a road's deliberate faults).
std::vector<std::string> faults(const std::string& transcript, const std::vector<std::string>& expected = {});
// Each wanted line is among the lines, after the one before it (a test failure otherwise).
void expectInOrder(const std::vector<std::string>& lines, const std::vector<const char*>& wanted,
                   const std::string& transcript);

} // namespace transcript

} // namespace testing_support
