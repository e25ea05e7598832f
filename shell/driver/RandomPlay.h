#pragma once
// Seeded random play for the headless host: at each step it picks, from a generator seeded by
// the run's seed, one thing a player or the device might do to the screen as it stands: press
// an enabled control, menu item or dialog button (by its lookup name, as a script's "press"
// finds it, or by a tap on its centre when it has none), tap a list's row or an icon or button in
// one (or anywhere in the list), drag a list, tap anywhere,
// type a text (long, empty or hostile) into the edit box on top, press the back key, go to the
// background and come back, lose the PvP socket, or finish the activity (the host then launches
// again on the same writable folder). It answers the SDK's and the store's requests too (a login
// with the run's account, a payment, a purchase, the mail composer), as the device's user would.
// Every action is a HostAction, so the host carries it out as a script line and the transcript
// shows it in script form; the last 100 make the replay script of a failure.
//
// It also watches for a stuck screen: no enabled control, no edit box and no list on screen,
// nothing running (no timeline, action, timer, transfer or scene change) and nothing new in the
// transcript for 60 virtual seconds; and for a player going nowhere: controls to press, but no
// scene change, request, new dialog or battle line for kNowhereSeconds while its actions go on
// (no bundled road holds a screen that long). It counts the virtual time spent on each screen
// (`screenFigures`: each screen's share and the longest stay).

#include <cstdint>
#include <deque>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "shell/driver/HostScript.h"

namespace shell {

class RandomPlay {
public:
    static constexpr double kStuckSeconds = 60;
    static constexpr double kNowhereSeconds = 300;
    static constexpr size_t kReplayLength = 100;

    // `launch` counts the launches of one run (0 the first); each draws its own actions.
    RandomPlay(uint64_t seed, int launch, std::string account);

    // A transcript line (the SDK's and store's calls it answers; any line but the host's own
    // shows that the screen moved).
    void heard(const std::string& kind, const std::string& text, double now);
    // The actions due now, looked up on the screen as it stands.
    std::vector<HostAction> due(double now);
    // Notes an action carried out (the script's or its own) for the replay.
    void played(const HostAction& action, double now);
    // Called after each frame with whether anything runs; a failure text once the screen has been
    // stuck for kStuckSeconds, else "".
    std::string checkStuck(double now, bool running);

    // The time on each screen up to now, largest share first, and the longest stay: "screens:
    // CCBSceneMyPage 61% (longest stay 120 s), ...; longest stay 120 s on CCBSceneMyPage".
    std::string screenFigures(double now) const;

    // The script of the last actions (at most kReplayLength), each at its time.
    std::string replayScript() const;
    // An action in script form: "12.345 press _ccbButtonOK" (the time floored to a millisecond,
    // so that the script plays it on the same frame).
    static std::string scriptLine(const HostAction& action, double at);

    uint64_t seed() const { return m_seed; }
    int launch() const { return m_launch; }

private:
    HostAction make(std::vector<std::string> words, double at) const;
    void pick(double now);
    double uniform(double from, double to);
    size_t below(size_t n);

    uint64_t m_seed;
    int m_launch;
    std::string m_account;
    std::mt19937_64 m_random;
    double m_nextStep = 1;
    std::deque<HostAction> m_queued;  // the later parts of an action (a drag's moves, a foreground)
    std::deque<std::string> m_recent;
    double m_lastChange = 0;  // when the transcript last told of something other than the host
    double m_lastProgress = 0;  // the last scene change, request, dialog opened or battle line
    size_t m_actionsSinceProgress = 0;
    bool m_backgrounded = false;
    struct Stay {
        double total = 0;
        double longest = 0;
    };
    std::map<std::string, Stay> m_screens;
    std::string m_screen = "(before the first scene)";
    double m_screenSince = 0;
};

} // namespace shell
