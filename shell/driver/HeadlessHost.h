#pragma once
// The headless host: plays the app shell's part for a run of the library. It sets up the
// engine's director and file utilities, installs the shell stand-ins, makes the library's
// application object (through its createApplication entry point; a placeholder with an
// empty scene when the library registered none), launches it, ticks 60 frames per second
// of virtual time, plays the script's actions when they are due, relays background and
// foreground (the latter followed by become-active), and writes the transcript (and, when
// asked, pictures of the screen). Frames run as fast as they can; the host waits in wall time
// only for what lives in wall time: each HTTP transfer in flight is waited for before the next
// frame, and while a socket connection is being made or open, or a wait has used up its virtual limit, the
// frames keep the wall clock's pace. With a script the run ends once its last line has played
// and the world has settled (nothing in flight, no scene change pending, five quiet seconds).

#include <memory>
#include <ostream>
#include <string>

#include "engine/network/HttpTransport.h"

namespace shell {

struct HostOptions {
    std::string writablePath;   // created when missing
    std::string resourcePath;   // the resource pack: the engine's resource root and the app's assets
    std::string account;         // the token every "login ok" line logs in with, when given
    std::string serverCommands;  // where "server" lines write the local server's commands
    double seconds = -1;         // the ceiling; unset: 5 without a script, 600 with one
    bool realTime = false;
    long long wallClockMillis = 0;  // the wall clock's start (Unix ms); 0: the machine's time
    std::string scriptPath;
    std::string picturesFolder;  // pictures of each new scene and dialog; created when missing
    bool startQuest = false;     // the quest start after the launch (the library's entry point)
    bool help = false;

    // Reads the command line; false with a message for a bad one. Paths left out default to
    // "writable/" and "resources/" beside the program.
    static bool parse(int argc, const char* const* argv, HostOptions& out, std::string& error);
    static std::string usage();
};

class HeadlessHost {
public:
    // Runs once; returns the process exit code (0 after a run, 1 when a scripted press finds
    // nothing to press, a wait runs out or the ceiling comes before the script's end, 2 for a bad
    // script or a pictures folder that cannot be made). The transport moves the HTTP requests
    // (default: libcurl).
    static int run(const HostOptions& options, std::ostream& out,
                   std::unique_ptr<engine::HttpTransport> transport = nullptr);
};

} // namespace shell
