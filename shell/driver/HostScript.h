#pragma once
// The headless host's script: what the player and the shell do, at given virtual times.
// One action a line, "TIME VERB ARGS...", TIME in seconds since launch, or "+N": N seconds
// after the line before it in the same file; blank lines and text after '#' are ignored. Lines
// may come in any order; equal times keep their order. A wait holds every later line until what
// it waits for shows, and moves their times on by as long as it held them.
//
//   tap X Y                  touch 1 down and up at (X, Y), design points, origin bottom-left
//   press NAME               a touch on the control or menu item of that member name or dialog
//                            button title key that lies on top (the run stops when there is none)
//   type TEXT...             the keyboard types TEXT into the edit box on top and returns ("":
//                            nothing)
//   type into NAME TEXT...   the same into the top edit box of that lookup name (a dialog's
//                            item id) or inside a node of that name
//   down ID X Y | move ID X Y | up ID X Y    one finger of a multi-touch
//   back | menu              the device keys
//   background | foreground  the app leaves or returns to the screen
//   login ok TOKEN PLATFORM  the SDK stores the login and reports success
//   login fail               the SDK reports a failed login
//   pay GEMS | pay fail      the SDK's payment result
//   store CODE               the store's result code (-1, 0, other)
//   store paid               the store completes the purchase asked for: its notification with a
//                            receipt, then result code -1 (the run stops when none was asked for)
//   music on | music off     another app starts or stops playing music
//   lock on | lock off       the lock screen shows or goes ("lock off" also reports it)
//   mail send TEXT... | mail cancel    the mail composer's buttons
//   socket open | socket close | socket error | socket message TEXT...   socket events
//   pvp recruit | pvp join   the real-time battle menu on screen opens its own battle-code
//                            rules dialog (as the host) or code-input dialog (as the joiner);
//                            the run stops when there is no such menu
//   open FILE                the scene manager opens the pack's scene FILE (e.g.
//                            CCBSceneWarrior.ccbi, the older monster menu, which no screen after
//                            the first-run guide opens); the run stops when the pack has none
//   finish                   the activity finishes the app
//   clock SECONDS            the device's clock moves on SECONDS (a new day: 86400); the local
//                            server's clock follows it through the requests' game-clock header
//   check server             the client's save against the local server's state of the player
//                            (SaveCheck.h); the run stops naming each field that differs
//   check dialogs            the run stops naming each dialog open on the running scene
//   picture FILE             a PNG of the screen now (a relative FILE goes into the pictures
//                            folder; a run without one takes none)
//   wait scene NAME [LIMIT]  until the running scene is NAME (as the transcript names it)
//   wait dialog KEY [LIMIT]  until a dialog line written since the line before holds KEY (its
//                            title, a text or a button's key)
//   wait press NAME [LIMIT]  until a control of that name can be pressed and has kept its place
//                            on screen a frame (not still growing open), then presses it
//   wait line TEXT [LIMIT]   until a transcript line written since the line before holds TEXT
//   wait rival TEXT [LIMIT]  until the transcript of the host playing beside this one (the file
//                            given with --rival) holds TEXT anywhere, frames at the wall clock's
//                            pace meanwhile; where one of two hosts that meet needs the other's
//                            step first (the recruiter's code registered before the joiner
//                            searches), or both wait for the other (a barrier)
//                            (line and rival: a text ending in a number gives the limit after it)
//                            LIMIT: virtual seconds, and as many of wall time (default 30)
//   server CMD [JSON]        one steering command to the local game server: the JSON object's
//                            fields with "cmd" set to CMD
//   play FILE                the lines of another script (a path relative to this one's
//                            folder), their times counted from this line's
//
// The host's scripts: any file given with `--script` (`scripts/run.sh --script FILE`); the verbs
// are in `shell/driver/HostScript.h` and in `game_host --help`. `type into NAME TEXT` fills the
// edit box of that lookup name (a dialog edit box is named by its item id) where plain `type TEXT`
// fills the one on top. `pvp recruit` and `pvp join` open the real-time battle menu's own
// battle-code dialogs, which no list button opens, through the library's `pvpCodeEntry` (battle
// style 2 and the side set first). `press NAME` finds a control by the member name its scene file
// binds (or a dialog button by its title key); a host test writes its script into a temporary
// folder and reads the transcript (`tests/shell/host_test.cpp`,
// `tests/Classes/ccb/dialog/DialogObj_host_test.cpp`). Two players at once (the second logs in with
// "token-second") fight by battle code in `tests/Classes/ccb/roads/realtime_run_test.cpp`; every run test
// that starts the channel peer sits in a suite named "...ChannelRunTest"; the peer listens on a
// free port, which each host gets as "channelPort" in its settings. Frames run flat out on the
// virtual clock; a frame waits while HTTP transfers are in flight or the library's work on another
// thread holds a `MainThreadQueue::Working` (up to 10 s of wall time), so a script's times see the
// same frames under any load; while a socket connection is being made or open, a `wait rival`
// holds, or a wait has passed its virtual limit, frames keep the wall clock's pace. The script's
// waits (`wait scene|dialog|press|line|rival`) hold its later lines and move them on; it ends once played and settled
// (status 1 naming the first unplayed line when `--seconds` comes first). `HostRun` hands the host
// the server's stdin as descriptor 3 for `server` lines (and, with `rival(other)`, the other
// host's transcript for `wait rival`: two hosts that meet wait for each other's lines), and `--wall-clock MS` fixes the
// game's wall clock (and so the launch's random seed), which the run tests pass so their battles
// repeat. The growth, quest and shop runs of `main_road_run_test.cpp` send the local server stdin
// commands first ("powerupbox", "stepupbox", "rebirthbox", "rebirthdone", "skillrebirth", "evolutionbox",
// "ownmonster", "gachamenu") and play `resources/scripts/*.txt`. A list that a drag must scroll is
// dragged by a margin where no button lies (the monster menu at x 10).

#include <string>
#include <vector>

namespace shell {

struct HostAction {
    double at = 0;
    std::string verb;
    std::vector<std::string> args;  // the words after the verb; a trailing text stays whole
    int line = 0;
    std::string where;  // "script line 7", or "main-road.txt line 3" for a played file's line
    int secret = -1;    // the argument that is a secret (a login token, a mail text), or -1
    double limit = 0;   // a wait's limit in seconds
    std::string describe() const;  // "tap 160 240", "login ok text[7] 1": a secret by its size only
};

class HostScript {
public:
    static constexpr double kDefaultWaitLimit = 30;

    // False with a message naming the line for an unknown verb, wrong arguments or a bad time.
    // `folder` is where the files a "play" line names are looked for.
    static bool parse(const std::string& text, HostScript& out, std::string& error, const std::string& folder = ".");
    static bool load(const std::string& path, HostScript& out, std::string& error);

    // Removes and returns the actions due at or before `time` (to a microsecond), in order.
    std::vector<HostAction> takeDue(double time);
    // Removes the first action when it is due at or before `time`; false when none is.
    bool takeNext(double time, HostAction& out);
    // Moves every action left on by `seconds`.
    void delay(double seconds);
    const HostAction* next() const { return m_actions.empty() ? nullptr : &m_actions.front(); }
    bool empty() const { return m_actions.empty(); }
    size_t size() const { return m_actions.size(); }

private:
    struct Source;
    static bool parseInto(const std::string& text, const Source& source, std::vector<HostAction>& out,
                          std::string& error);

    std::vector<HostAction> m_actions;  // sorted by time
};

} // namespace shell
