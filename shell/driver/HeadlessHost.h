#pragma once
// The headless host: plays the app shell's part for a run of the library. It sets up the
// engine's director and file utilities, installs the shell stand-ins, makes the library's
// application object (through its createApplication entry point; a placeholder with an
// empty scene when the library registered none), launches it, ticks 60 frames per second
// of virtual time, plays the script's actions when they are due, relays background and
// foreground (the latter followed by become-active), and writes the transcript (and, when
// asked, pictures of the screen). Frames run as fast as they can; the host waits in wall time
// only for what lives in wall time: each HTTP transfer in flight is waited for before the next
// frame, and while a socket connection is being made or open, a "wait rival" holds (another host
// beside this one, whose transcript --rival names) or a wait has used up its virtual limit, the
// frames keep the wall clock's pace. With a script the run ends once its last line has played
// and the world has settled (nothing in flight, no scene change pending, five quiet seconds).
// With --random SEED (RandomPlay) it plays random actions after the script until the ceiling,
// and fails (status 1) on a stuck screen, an error line that no server fault explains, a
// sanitizer report, a crash or an uncaught exception: it then writes the seed, the last actions
// as a script (random-SEED.txt) and a picture of the screen (random-SEED.png) into the findings
// folder. Each launch of a random run (a finished activity, the script's or its own, launches
// again on the same writable folder) first copies the writable folder as it found it to
// random-SEED-writable beside the findings, and removes it when the run ends well; the replay of
// a finding starts from it with --writable-from, which fills an empty writable folder with a
// copy of a folder. Replies the local server marks as late are held in virtual time (LateReplies).

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/network/HttpTransport.h"

namespace shell {

struct HostOptions {
    std::string writablePath;   // created when missing
    std::string writableFrom;   // a folder the (empty) writable folder starts as a copy of
    std::string resourcePath;   // the resource pack: the engine's resource root and the app's assets
    std::string account;         // the token every "login ok" line logs in with, when given
    std::string serverCommands;  // where "server" lines write the local server's commands
    std::string rivalTranscript; // another host's transcript, which "wait rival" lines look in
    double seconds = -1;         // the ceiling; unset: 5 without a script, 600 with one
    bool realTime = false;
    long long wallClockMillis = 0;  // the wall clock's start (Unix ms); 0: the machine's time
    std::string scriptPath;
    std::string picturesFolder;  // pictures of each new scene and dialog; created when missing
    // Called with each picture's file as it is written, the scene still as drawn (for a program
    // that checks the screens in the host's own process).
    std::function<void(const std::string& picture)> pictureTaken;
    bool startQuest = false;     // the quest start after the launch (the library's entry point)
    bool help = false;
    bool random = false;         // seeded random play (RandomPlay), after the script when there is one
    uint64_t randomSeed = 0;
    int launch = 0;              // the launches of a random run before this one
    std::string findingsFolder;  // where a random run's failure writes its replay and picture
    std::vector<std::string> arguments;  // the command line as given, for a relaunch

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
    // A random run whose activity finished fills `relaunch` (when given) with the command line of
    // the next launch on the same writable folder, for the program to start in its place.
    // With `errors`, what stops a run (a bad script or folder, the failure that ends it) is
    // written there too, the transcript keeping its own line of the failure.
    static int run(const HostOptions& options, std::ostream& out,
                   std::unique_ptr<engine::HttpTransport> transport = nullptr,
                   std::vector<std::string>* relaunch = nullptr, std::ostream* errors = nullptr);
};

} // namespace shell
