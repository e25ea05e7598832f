#include "shell/driver/HeadlessHost.h"

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <exception>
#include <initializer_list>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <iomanip>
#include <sstream>
#include <thread>

#include "engine/base/CCAutoreleasePool.h"
#include "engine/base/CCClock.h"
#include "engine/core/CCApplication.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCEGLView.h"
#include "engine/core/CCScene.h"
#include "engine/core/CCTouchInput.h"
#include "engine/core/CCAction.h"
#include "engine/core/CCScheduler.h"
#include "engine/ccb/CCBAnimationManager.h"
#include "engine/base/CCMainThreadQueue.h"
#include "engine/network/CCHttpClient.h"
#include "engine/network/CurlHttpTransport.h"
#include "engine/network/HttpTransport.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/support/JsonParse.h"
#include "shell/DeviceServices.h"
#include "shell/EntryPoints.h"
#include "shell/HostSettings.h"
#include "shell/PublisherSdk.h"
#include "shell/PvpSocket.h"
#include "shell/Shell.h"
#include "shell/ShellBridge.h"
#include "shell/StoreBilling.h"
#include "shell/WebMailViews.h"
#include "shell/audio/AudioKit.h"
#include "shell/driver/HostScript.h"
#include "shell/driver/LateReplies.h"
#include "shell/driver/SaveCheck.h"
#include "shell/driver/RandomPlay.h"
#include "engine/extensions/CCEditBox.h"
#include "shell/driver/NamedPress.h"
#include "shell/driver/ScreenPicture.h"
#include "shell/driver/ScreenPictureWatch.h"
#include "shell/driver/Transcript.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace shell {

namespace {

// Waits (up to 10 s of wall time) until every HTTP transfer in flight, and the library's work on
// other threads, has finished, so that an answer reaches the game on the frame after its
// request whatever the machine's load: scripted runs against a real server then see the same
// frames each time.
void settleHttp()
{
    engine::CCHttpClient* client = engine::CCHttpClient::getInstance();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while ((client->pendingCount() > engine::MainThreadQueue::pending() + LateReplies::held() ||
            engine::MainThreadQueue::working() > 0) &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

} // namespace


namespace {

const float kFrame = 1.f / 60.f;
// The world has settled once nothing is in flight and the transcript has been quiet this long
// (virtual seconds): long enough for a scene's timeline or a download's pause.
const double kQuiet = 5;

// Stands in for the library's application while it registers none.
class PlaceholderApplication : public engine::CCApplication {
public:
    bool applicationDidFinishLaunching() override
    {
        engine::CCDirector::sharedDirector()->runWithScene(engine::CCScene::create());
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

std::string programFolder()
{
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : exe.parent_path().string();
}

std::string withSlash(std::string path)
{
    if (!path.empty() && path.back() != '/') {
        path += '/';
    }
    return path;
}

float number(const std::string& s) { return std::strtof(s.c_str(), nullptr); }
int integer(const std::string& s) { return static_cast<int>(std::strtol(s.c_str(), nullptr, 10)); }

// Carries out one scripted action (not a wait); false with a message naming the script line
// when it cannot be.
// What the actions act on besides the script's words.
struct Stage {
    engine::CCApplication* app;
    Transcript& t;
    std::ostream* server;    // the local server's commands, or null
    std::string account;     // the login token of every "login ok", or empty for the line's own
    ScreenPictureWatch* pictures;  // the pictures folder's watch, or null
};

// `shown`: the action's transcript line is written by the caller (a random action's script line).
bool perform(const HostAction& line, Stage& stage, std::string& error, bool shown = false)
{
    HostAction a = line;
    if (a.verb == "login" && a.args[0] == "ok" && !stage.account.empty()) {
        a.args[1] = stage.account;
    }
    engine::CCApplication* app = stage.app;
    Transcript& t = stage.t;
    std::ostream* server = stage.server;
    if (!shown) {
        t.add("host", a.describe());
    }
    const std::vector<std::string>& v = a.args;
    if (a.verb == "press") {
        engine::CCNode* target = findNamedControl(v[0]);
        if (!target) {
            error = a.where + ": press " + v[0] + ": no enabled control or menu item of that name is on screen";
            return false;
        }
        pressNode(target);
    } else if (a.verb == "server") {
        if (!server) {
            error = a.where + ": server " + v[0] + ": no way to the local server (--server-commands)";
            return false;
        }
        *server << v[1] << "\n" << std::flush;
        if (!*server) {
            error = a.where + ": server " + v[0] + ": the local server's commands cannot be written";
            return false;
        }
    } else if (a.verb == "type") {
        const bool named = v.size() == 3;
        engine::CCEditBox* box = findEditBox(named ? v[1] : "");
        // The text "" types nothing (a script line cannot end in an empty text).
        if (!box || !box->typeText(v.back() == "\"\"" ? std::string() : v.back())) {
            error = a.where + ": type: no edit box" + (named ? " " + v[1] : "") +
                    " takes input on screen";
            return false;
        }
    } else if (a.verb == "tap") {
        engine::CCPoint p(number(v[0]), number(v[1]));
        engine::TouchInput::began(1, p);
        engine::TouchInput::ended(1, p);
    } else if (a.verb == "down" || a.verb == "move" || a.verb == "up") {
        engine::CCPoint p(number(v[1]), number(v[2]));
        auto fn = a.verb == "down" ? engine::TouchInput::began
                                   : a.verb == "move" ? engine::TouchInput::moved : engine::TouchInput::ended;
        fn(integer(v[0]), p);
    } else if (a.verb == "back") {
        engine::TouchInput::pressBack();
    } else if (a.verb == "menu") {
        engine::TouchInput::pressMenu();
    } else if (a.verb == "background") {
        app->applicationDidEnterBackground();
    } else if (a.verb == "foreground") {
        app->applicationWillEnterForeground();
        app->applicationDidBecomeActive();
    } else if (a.verb == "login") {
        if (v[0] == "ok") {
            PublisherSdk::state().loginToken = v[1];
            PublisherSdk::state().platform = integer(v[2]);
            PublisherSdk::fireSaveLoginData(v[1], integer(v[2]));
            PublisherSdk::fireGoNextScene();
        } else {
            PublisherSdk::fireSetLoginButtonsTouchEnabled();
        }
    } else if (a.verb == "pay") {
        if (v[0] == "fail") {
            PublisherSdk::firePayFail();
        } else {
            // The publisher credits the game server as well as telling the app.
            if (server) {
                picojson::object paid{{"cmd", picojson::value("publisherpay")},
                                      {"token", picojson::value(PublisherSdk::state().loginToken)},
                                      {"gems", picojson::value(static_cast<double>(integer(v[0])))}};
                *server << picojson::value(paid).serialize() << "\n" << std::flush;
            }
            PublisherSdk::firePayFinished(integer(v[0]));
        }
    } else if (a.verb == "store" && v[0] == "paid") {
        if (!StoreBilling::completePurchase()) {
            error = "script line " + std::to_string(a.line) + ": store paid: no purchase was asked of the store";
            return false;
        }
    } else if (a.verb == "store") {
        StoreBilling::fireStoreCallback(integer(v[0]));
    } else if (a.verb == "music") {
        DeviceServices::state().musicActive = v[0] == "on";
    } else if (a.verb == "lock") {
        DeviceServices::state().lockScreen = v[0] == "on";
        if (v[0] == "off") {
            DeviceServices::fireMusicResume(DeviceServices::state().musicActive);
        }
    } else if (a.verb == "mail") {
        if (v[0] == "send") {
            WebMailViews::firePressedSend(v[1]);
        } else {
            WebMailViews::firePressedCancel();
        }
    } else if (a.verb == "socket") {
        if (v[0] == "open") PvpSocket::injectOpen();
        else if (v[0] == "close") PvpSocket::injectClose();
        else if (v[0] == "error") PvpSocket::injectError();
        else PvpSocket::injectMessage(v[1]);
        PvpSocket::flush();
    } else if (a.verb == "pvp") {
        if (!EntryPoints::call(&EntryPointTable::pvpCodeEntry, "pvpCodeEntry", v[0] == "recruit")) {
            error = a.where + ": pvp " + v[0] +
                    ": no real-time battle menu on screen opened its battle-code dialog";
            return false;
        }
    } else if (a.verb == "open") {
        if (!EntryPoints::call(&EntryPointTable::openScene, "openScene", v[0])) {
            error = a.where + ": open " + v[0] + ": the pack holds no such scene file";
            return false;
        }
    } else if (a.verb == "clock") {
        engine::Clock::setWallClockBase(engine::Clock::wallMillis() +
                                        static_cast<int64_t>(std::strtod(v[0].c_str(), nullptr) * 1000));
    } else if (a.verb == "check" && v[0] == "dialogs") {
        std::string open = EntryPoints::call(&EntryPointTable::openDialogs, "openDialogs");
        if (!open.empty()) {
            open.pop_back();
            for (size_t at = open.find('\n'); at != std::string::npos; at = open.find('\n', at)) {
                open.replace(at, 1, ", ");
            }
            error = a.where + ": check dialogs: open on screen: " + open;
            return false;
        }
        t.add("host", "no dialog is open");
    } else if (a.verb == "check") {
        std::vector<std::string> differences;
        std::string why;
        if (!SaveCheck::run(differences, why)) {
            error = a.where + ": check server: " + (why.empty() ? "no save is loaded yet, or the tutorial is not done" : why);
            return false;
        }
        if (!differences.empty()) {
            error = a.where + ": check server: " + SaveCheck::join(differences);
            return false;
        }
        t.add("host", "the save agrees with the server's state");
    } else if (a.verb == "finish") {
        DeviceServices::fireNativeFinish();
    } else if (a.verb == "picture") {
        // A relative name goes into the pictures folder, onto its sheet; a run without one takes
        // none, so a road may picture a moment of its own.
        if (!v[0].empty() && v[0][0] != '/') {
            t.add("picture", stage.pictures ? stage.pictures->named(v[0], "host    " + a.describe())
                                            : v[0] + " not taken: no pictures folder");
        } else {
            std::string error;
            t.add("picture", ScreenPicture::write(v[0], error) ? "wrote " + v[0] : error);
        }
    }
    return true;
}

// A pending wait: what it waits for, from when (virtual and wall time) and from which line.
struct PendingWait {
    HostAction action;
    double since = 0;
    std::chrono::steady_clock::time_point wallSince;
    size_t from = 0;
    // A "wait press": the control found at the last look and where it lay on screen.
    engine::CCNode* seen = nullptr;
    engine::CCRect seenAt;
};

engine::CCRect onScreen(engine::CCNode* node)
{
    const engine::CCSize& size = node->CCNode::getContentSize();
    return engine::CCRectApplyAffineTransform(engine::CCRect(0, 0, size.width, size.height),
                                              node->nodeToWorldTransform());
}

// Whether the wait's thing shows (a "wait press" presses it then, once it has stood still for a
// frame: a dialog that is still growing open takes no touch); a "wait rival" looks in the other
// host's transcript file.
bool waitIsOver(PendingWait& w, Transcript& t, const std::string& rivalTranscript)
{
    const std::string& kind = w.action.args[0];
    const std::string& what = w.action.args[1];
    if (kind == "rival") {
        std::ifstream in(rivalTranscript, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return text.find(what) != std::string::npos;
    }
    if (kind == "scene") {
        return t.runningSceneName() == what;
    }
    if (kind == "dialog") {
        return t.wroteSince(w.from, "dialog", what);
    }
    if (kind == "line") {
        return t.wroteSince(w.from, "", what);
    }
    engine::CCNode* target = findNamedControl(what);
    const bool still = target && target == w.seen && onScreen(target).equals(w.seenAt);
    w.seen = target;
    if (target) {
        w.seenAt = onScreen(target);
    }
    if (still) {
        t.add("host", "press " + what);
        pressNode(target);
    }
    return still;
}

// What a random run's failure writes, reachable from the crash handlers.
struct Findings {
    RandomPlay* play = nullptr;
    std::string folder;
    long long wallClock = 0;
    std::ostream* out = nullptr;
    bool written = false;
    std::string kept;  // the copy of the writable folder as this launch found it ("" when none)
};
Findings g_findings;

// Writes the replay script and the picture once; returns the line that names them.
std::string writeFindings(const std::string& reason)
{
    Findings& f = g_findings;
    if (!f.play || f.written) {
        return "";
    }
    f.written = true;
    const std::string base = withSlash(f.folder) + "random-" + std::to_string(f.play->seed());
    std::ofstream script(base + ".txt");
    script << "# random play, seed " << f.play->seed() << ", launch " << f.play->launch() << ": " << reason << "\n"
           << "# its last actions; replay: game_host --script THIS"
           << (f.kept.empty() ? std::string() : " --writable-from " + f.kept) << " --wall-clock " << f.wallClock
           << " --account TOKEN" << (f.kept.empty() ? ", on a new writable folder (the launch's was not kept)" : "")
           << "\n"
           << f.play->replayScript();
    script.close();
    std::string error;
    const bool pictured = ScreenPicture::write(base + ".png", error);
    return "findings " + base + ".txt" + (pictured ? ", " + base + ".png" : " (no picture: " + error + ")");
}

void fatal(const std::string& what)
{
    const std::string line = writeFindings(what);
    if (g_findings.out && !line.empty()) {
        *g_findings.out << "host     " << what << "\nhost     " << line << "\n" << std::flush;
    }
}

extern "C" void onSanitizerDeath() { fatal("a sanitizer report (above)"); }

void onSignal(int signal)
{
    fatal(std::string("a crash (signal ") + std::to_string(signal) + ")");
    _exit(1);
}

void onTerminate()
{
    std::string what = "an uncaught exception";
    if (std::exception_ptr e = std::current_exception()) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& x) {
            what += ": " + std::string(x.what());
        } catch (...) {
        }
    }
    fatal(what);
    _exit(1);
}

void watchForCrashes(bool on)
{
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer reports faults itself (and then calls back); an abort it leaves alone.
    __sanitizer_set_death_callback(on ? onSanitizerDeath : nullptr);
    const std::initializer_list<int> signals = {SIGABRT};
#else
    const std::initializer_list<int> signals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
#endif
    for (int signal : signals) {
        std::signal(signal, on ? onSignal : SIG_DFL);
    }
    std::set_terminate(on ? onTerminate : std::terminate_handler(nullptr));
}

// Whether a frame has anything left to do that the player waits for.
bool somethingRuns(engine::CCDirector* director)
{
    return engine::CCHttpClient::getInstance()->pendingCount() > 0 || director->getNextScene() ||
           director->getActionManager()->actionCount() > 0 || engine::CCBAnimationManager::steppingCount() > 0 ||
           director->getScheduler()->activeTimerCount() > 0 || PvpSocket::isLive();
}

// Whether `inner` is `outer` or lies within it (both absolute, normalised).
bool within(const std::filesystem::path& inner, const std::filesystem::path& outer)
{
    auto o = outer.begin();
    auto i = inner.begin();
    for (; o != outer.end() && !o->empty(); ++o, ++i) {
        if (i == inner.end() || *i != *o) {
            return false;
        }
    }
    return true;
}

// A random launch keeps a copy of the writable folder as it found it beside its findings
// ("random-SEED-writable", replacing an earlier launch's), so that a replay of its actions can
// start where it started (`--writable-from`). Returns the copy's path, "" with `error` when none.
std::string keepWritableFolder(const HostOptions& o, std::string& error)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path writable = fs::weakly_canonical(o.writablePath, ec);
    const fs::path kept = fs::weakly_canonical(
        fs::absolute(o.findingsFolder, ec) / ("random-" + std::to_string(o.randomSeed) + "-writable"), ec);
    if (within(kept, writable) || within(writable, kept)) {
        error = "the findings folder lies in the writable folder";
        return "";
    }
    fs::remove_all(kept, ec);
    fs::copy(writable, kept, fs::copy_options::recursive, ec);
    if (ec) {
        error = ec.message();
        fs::remove_all(kept, ec);
        return "";
    }
    return kept.string();
}

// --writable-from: the writable folder, empty or missing, starts as a copy of that folder.
bool startFromFolder(const HostOptions& o, std::string& error)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(o.writableFrom, ec)) {
        error = "--writable-from: no folder " + o.writableFrom;
        return false;
    }
    if (!fs::is_empty(o.writablePath, ec) || ec) {
        error = "--writable-from: the writable folder " + o.writablePath + " is not empty";
        return false;
    }
    fs::copy(o.writableFrom, o.writablePath, fs::copy_options::recursive, ec);
    if (ec) {
        error = "--writable-from: " + o.writableFrom + " cannot be copied: " + ec.message();
        return false;
    }
    return true;
}

// The next launch of a random run: the same command line without its script, for the time left,
// with the wall clock where this launch left it.
std::vector<std::string> relaunchArguments(const HostOptions& o, double elapsed, long long wallClock)
{
    std::vector<std::string> out;
    const std::vector<std::string>& a = o.arguments;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] == "--script" || a[i] == "--seconds" || a[i] == "--wall-clock" || a[i] == "--launch" ||
            a[i] == "--writable-from") {
            ++i;
        } else {
            out.push_back(a[i]);
        }
    }
    std::ostringstream seconds;
    seconds << std::max(0.0, o.seconds - elapsed);
    out.insert(out.end(), {"--seconds", seconds.str(), "--wall-clock",
                           std::to_string(wallClock + static_cast<long long>(elapsed * 1000)), "--launch",
                           std::to_string(o.launch + 1)});
    return out;
}

void setUpEngine(const HostOptions& o)
{
    engine::CCDirector::resetDirector();
    engine::CCFileUtils* files = engine::CCFileUtils::sharedFileUtils();
    files->setWritablePath(o.writablePath);
    files->setResourceRoot(o.resourcePath);
    // The phone's screen: twice the design size.
    engine::CCEGLView* view = engine::CCEGLView::sharedOpenGLView();
    view->setFrameSize(640, 960);
    view->setDesignResolutionSize(320, 480, engine::kResolutionShowAll);
    engine::CCDirector::sharedDirector()->setOpenGLView(view);
}

} // namespace

bool HostOptions::parse(int argc, const char* const* argv, HostOptions& out, std::string& error)
{
    HostOptions o;
    o.arguments.assign(argv, argv + argc);
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            into = argv[++i];
            return true;
        };
        std::string seconds;
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--quest") {
            o.startQuest = true;
        } else if (arg == "--realtime") {
            o.realTime = true;
        } else if (arg == "--writable") {
            if (!value(o.writablePath)) return false;
        } else if (arg == "--writable-from") {
            if (!value(o.writableFrom)) return false;
        } else if (arg == "--resources") {
            if (!value(o.resourcePath)) return false;
        } else if (arg == "--account") {
            if (!value(o.account)) return false;
        } else if (arg == "--server-commands") {
            if (!value(o.serverCommands)) return false;
        } else if (arg == "--rival") {
            if (!value(o.rivalTranscript)) return false;
        } else if (arg == "--script") {
            if (!value(o.scriptPath)) return false;
            std::error_code ec;
            if (std::filesystem::is_directory(o.scriptPath, ec)) {
                error = "--script needs a script file, not the folder " + o.scriptPath;
                return false;
            }
        } else if (arg == "--pictures") {
            if (!value(o.picturesFolder)) return false;
        } else if (arg == "--findings") {
            if (!value(o.findingsFolder)) return false;
        } else if (arg == "--random" || arg == "--launch") {
            std::string number;
            if (!value(number)) return false;
            char* end = nullptr;
            const unsigned long long n = std::strtoull(number.c_str(), &end, 10);
            if (number.empty() || *end != '\0' || number[0] == '-' || (arg == "--launch" && n > 100000)) {
                error = arg + " needs a whole number, not " + number;
                return false;
            }
            if (arg == "--random") {
                o.random = true;
                o.randomSeed = n;
            } else {
                o.launch = static_cast<int>(n);
            }
        } else if (arg == "--wall-clock") {
            std::string millis;
            if (!value(millis)) return false;
            char* end = nullptr;
            o.wallClockMillis = std::strtoll(millis.c_str(), &end, 10);
            if (millis.empty() || *end != '\0' || o.wallClockMillis <= 0) {
                error = "--wall-clock needs a positive Unix time in milliseconds, not " + millis;
                return false;
            }
        } else if (arg == "--seconds") {
            if (!value(seconds)) return false;
            char* end = nullptr;
            o.seconds = std::strtod(seconds.c_str(), &end);
            if (seconds.empty() || *end != '\0' || !std::isfinite(o.seconds) || o.seconds < 0) {
                error = "--seconds needs a number of seconds, not " + seconds;
                return false;
            }
        } else {
            error = "unknown option " + arg;
            return false;
        }
    }
    std::string folder = programFolder();
    // The engine takes a folder that does not start with "/" as relative to its resource root,
    // so folders given relative to the working directory are made absolute here.
    auto absolute = [](const std::string& path) {
        std::error_code ec;
        std::filesystem::path full = std::filesystem::absolute(path, ec);
        return ec ? path : full.string();
    };
    if (o.seconds < 0) {
        o.seconds = o.random ? 120 : o.scriptPath.empty() ? 5 : 1200;
    }
    if (o.findingsFolder.empty()) {
        o.findingsFolder = ".";
    }
    o.writablePath = withSlash(o.writablePath.empty() ? folder + "/writable" : absolute(o.writablePath));
    if (!o.writableFrom.empty()) {
        o.writableFrom = absolute(o.writableFrom);
    }
    o.resourcePath = withSlash(o.resourcePath.empty() ? folder + "/resources" : absolute(o.resourcePath));
    out = o;
    return true;
}

std::string HostOptions::usage()
{
    return "Usage: game_host [options]\n"
           "Runs the game's library headless, playing the app shell's part, and prints a transcript.\n"
           "\n"
           "Frames run flat out on a virtual clock; the host waits in wall time only for HTTP transfers\n"
           "in flight, while a socket connection is being made or open, a \"wait rival\" holds, and for a\n"
           "wait past its limit.\n"
           "\n"
           "  --seconds N       the most virtual seconds to run, at 60 frames a second (default 5, or\n"
           "                    1200 with a script); a script ends the run sooner once it has played\n"
           "                    and the world settled, and exits 1 naming its first unplayed line\n"
           "                    when the ceiling comes first\n"
           "  --realtime        pace every frame to the wall clock, to watch a run\n"
           "  --wall-clock MS   start the game's wall clock at this Unix time in milliseconds, so that\n"
           "                    a run (its random seed among it) repeats exactly; the transcript's\n"
           "                    first lines print the clock and seed in use\n"
           "  --writable DIR    the app's writable folder (default: writable/ beside the program)\n"
           "  --writable-from DIR  the writable folder (empty or missing) starts as a copy of DIR\n"
           "  --resources DIR   the resource pack (default: resources/ beside the program)\n"
           "  --script FILE     actions to play at given times (below)\n"
           "  --account TOKEN   log every \"login ok\" in with this token instead of the line's own\n"
           "  --rival FILE      the transcript of another host playing beside this one (for \"wait rival\")\n"
           "  --server-commands FILE   where \"server\" lines write the local server's commands (its\n"
           "                    standard input: a pipe or fifo)\n"
           "  --pictures DIR    write a PNG of the screen once each new scene has settled, at each dialog\n"
           "                    that opens and where the run fails, and DIR/index.html showing them\n"
           "  --quest           after the launch, start the saved quest and open its map\n"
           "  --random SEED     after the script (if any), play random actions drawn from SEED until\n"
           "                    the ceiling (default 120 s): presses, taps, drags, typing, the back\n"
           "                    key, background and foreground, a lost socket, a finished activity\n"
           "                    and a new launch; each is written as a \"random\" line in script form.\n"
           "                    A stuck screen (nothing to press, nothing running for 60 s), a player\n"
           "                    going nowhere (no scene change, request, new dialog or battle line\n"
           "                    for 300 s while its actions go on), an error\n"
           "                    line no server fault explains, a crash, a sanitizer report, an\n"
           "                    uncaught exception or, after 3 quiet seconds, a save the local\n"
           "                    server's state contradicts (as \"check server\") exits 1, writing\n"
           "                    random-SEED.txt (the last 100 actions as a script) and random-SEED.png\n"
           "                    into the findings folder, beside random-SEED-writable/, the writable\n"
           "                    folder as that launch found it (the replay's --writable-from). Its\n"
           "                    end prints each screen's share of the time and the longest stay\n"
           "  --findings DIR    where a random run's failure is written (default: the current folder)\n"
           "  --launch N        the launches of this random run before this one (set by the relaunch)\n"
           "  --help            this text\n"
           "\n"
           "Script: one action a line, \"TIME ACTION ARGS\", TIME in virtual seconds since launch, or\n"
           "+N for N seconds after the line before; '#' starts a comment. Points are design points\n"
           "with the origin at the bottom left. A wait holds the later lines until what it waits for\n"
           "shows, and moves their times on by as long as it held them.\n"
           "  tap X Y                 a touch down and up\n"
           "  press NAME              a touch on the control or menu item the scene file binds to NAME,\n"
           "                          or on the dialog button titled by the text key NAME (the one on\n"
           "                          top); the run stops with status 1 when there is none\n"
           "  type TEXT               the keyboard types TEXT into the edit box on top and returns\n"
           "                          (the text \"\" types nothing)\n"
           "  type into NAME TEXT     the same into the top edit box named NAME (a dialog's item id)\n"
           "  down ID X Y, move ID X Y, up ID X Y   one finger of a multi-touch\n"
           "  back, menu              the device keys\n"
           "  background, foreground  the app leaves the screen, and comes back and becomes active\n"
           "  login ok TOKEN PLATFORM, login fail   the publisher SDK's login result\n"
           "  pay GEMS, pay fail      the publisher SDK's payment result (a payment also reaches the\n"
           "                          local server's commands as \"publisherpay\")\n"
           "  store CODE              the store's result code\n"
           "  store paid              the store completes the purchase asked for, with its receipt\n"
           "  music on, music off     another app plays music, or stops\n"
           "  lock on, lock off       the lock screen shows, or goes (and says so)\n"
           "  mail send TEXT, mail cancel   the mail composer's buttons\n"
           "  socket open, socket close, socket error, socket message TEXT   socket events\n"
           "  pvp recruit, pvp join   the real-time battle menu on screen opens its own battle-code\n"
           "                          rules dialog (host) or code-input dialog (joiner); the run\n"
           "                          stops with status 1 when there is no such menu\n"
           "  open FILE               the scene manager opens the pack's scene FILE (e.g.\n"
           "                          CCBSceneWarrior.ccbi, the older monster menu, which no\n"
           "                          screen after the first-run guide opens); the run stops\n"
           "                          with status 1 when the pack has none\n"
           "  finish                  the activity finishes the app\n"
           "  picture FILE            write a PNG of the screen now (a relative FILE into the\n"
           "                          --pictures folder, none without one)\n"
           "  wait scene NAME [LIMIT] until the running scene is NAME (as the transcript names it)\n"
           "  wait dialog KEY [LIMIT] until a dialog line since the line before holds KEY (its title,\n"
           "                          a text or a button's key)\n"
           "  wait press NAME [LIMIT] until a control of that name can be pressed and has kept its place\n"
           "                          a frame (a dialog still growing open takes no touch); then presses it\n"
           "  wait line TEXT [LIMIT]  until a transcript line since the line before holds TEXT\n"
           "  wait rival TEXT [LIMIT] until the rival's transcript (--rival) holds TEXT, at the wall\n"
           "                          clock's pace: two hosts meet where one's step needs the other's\n"
           "                          LIMIT: virtual seconds (default 30), and as many of wall time;\n"
           "                          the run stops with status 1 naming the line when both pass\n"
           "  clock SECONDS           the device's clock moves on (the local server's follows)\n"
           "  check server            compare the save with the local server's state of the player;\n"
           "                          the run stops naming each field that differs\n"
           "  check dialogs           the run stops naming each dialog open on screen\n"
           "  server CMD [JSON]       send the local server the command CMD with the object's fields\n"
           "  play FILE               play another script's lines here (relative to this file's folder)\n"
           "Example:\n"
           "  0.5 tap 160 240\n"
           "  2   login ok token-1 1\n"
           "  3   background\n"
           "  4   foreground\n"
           "  5   wait press _ccbButtonOK\n"
           "  +1  tap 160 240\n";
}

int HeadlessHost::run(const HostOptions& o, std::ostream& out, std::unique_ptr<engine::HttpTransport> transport,
                      std::vector<std::string>* relaunch, std::ostream* errors)
{
    std::ostream& refusals = errors ? *errors : out;
    HostScript script;
    std::string error;
    if (!o.scriptPath.empty() && !HostScript::load(o.scriptPath, script, error)) {
        refusals << error << "\n";
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(o.writablePath, ec);
    if (!o.writableFrom.empty() && !startFromFolder(o, error)) {
        refusals << error << "\n";
        return 2;
    }
    std::unique_ptr<ScreenPictureWatch> pictures;
    if (!o.picturesFolder.empty()) {
        if (!std::filesystem::create_directories(o.picturesFolder, ec) && ec) {
            refusals << "cannot make the pictures folder " << o.picturesFolder << ": " << ec.message() << "\n";
            return 2;
        }
        pictures = std::make_unique<ScreenPictureWatch>(o.picturesFolder, o.pictureTaken);
    }
    if (o.random && !std::filesystem::create_directories(o.findingsFolder, ec) && ec) {
        refusals << "cannot make the findings folder " << o.findingsFolder << ": " << ec.message() << "\n";
        return 2;
    }
    std::unique_ptr<std::ofstream> server;
    if (!o.serverCommands.empty()) {
        server = std::make_unique<std::ofstream>(o.serverCommands, std::ios::app);
        if (!*server) {
            refusals << "cannot write the server commands to " << o.serverCommands << "\n";
            return 2;
        }
    }

    setUpEngine(o);
    if (o.wallClockMillis > 0) {
        engine::Clock::setWallClockBase(o.wallClockMillis);
    }
    Shell::install();
    AudioKit::setAssetsFolder(o.resourcePath);
    HostSettings::current() = HostSettings{o.writablePath, o.resourcePath};

    Transcript t(out);
    if (!transport) {
        transport = std::make_unique<engine::CurlHttpTransport>();
    }
    t.attach(std::make_unique<LateReplies>(std::move(transport), [&t](const std::string& url, const std::string& kind) {
        t.add("fault", url + " " + kind);
    }));
    // What a run needs to repeat: the library seeds its random numbers from the clock's seconds.
    const long long clock = engine::Clock::wallMillis();
    t.add("host", "wall clock " + std::to_string(clock) + (o.wallClockMillis > 0 ? " (fixed)" : " (the machine's)") +
                      ", random seed " + std::to_string((clock / 1000) & 0x7fffffff));
    std::unique_ptr<RandomPlay> random;
    std::string randomFailure;  // an error line no server fault explains
    double lastFault = -1e9;
    // An error line this soon after a fault (a failed or refused answer, or one the server marked)
    // is the client handling it.
    const double kFaultEcho = 10;
    // Random play checks the save against the server's state once per quiet stretch: no request,
    // answer or scene for kQuietCheck virtual seconds and none in flight, and no fault met since
    // the last load (a lost answer leaves the client behind until it loads again).
    const double kQuietCheck = 3;
    double lastTraffic = 0;
    bool checkedQuiet = false;
    bool faultSinceLoad = false;
    if (o.random) {
        random = std::make_unique<RandomPlay>(o.randomSeed, o.launch, o.account.empty() ? "token-random" : o.account);
        std::string notKept;
        g_findings = Findings{random.get(), o.findingsFolder, clock, &out, false, keepWritableFolder(o, notKept)};
        watchForCrashes(true);
        t.add("host", "random play, seed " + std::to_string(o.randomSeed) + ", launch " + std::to_string(o.launch));
        t.add("host", g_findings.kept.empty() ? "the writable folder as this launch found it is not kept: " + notKept
                                              : "the writable folder as this launch found it kept in " + g_findings.kept);
    }
    t.setListener([&](const std::string& kind, const std::string& text) {
        if (pictures) {
            pictures->heard(kind, text);
        }
        if (!random) {
            return;
        }
        const double now = engine::Clock::now();
        random->heard(kind, text, now);
        if (kind == "request" || kind == "answer" || kind == "scene" || kind == "fault") {
            lastTraffic = now;
            checkedQuiet = false;
        }
        if (kind == "fault" || (kind == "answer" && (text.find(" failed: ") != std::string::npos ||
                                                     text.find(" 200 (") == std::string::npos))) {
            lastFault = now;
            faultSinceLoad = true;
        } else if (kind == "answer" && text.find("/load 200 (") != std::string::npos && lastFault != now) {
            faultSinceLoad = false;
        } else if (kind == "error" && randomFailure.empty()) {
            if (now - lastFault > kFaultEcho) {
                randomFailure = "an error line with no server fault before it: " + text;
            }
        }
    });
    t.add("host", "writable folder " + o.writablePath);
    t.add("host", "resources " + o.resourcePath);

    if (auto create = EntryPoints::get(&EntryPointTable::createApplication)) {
        create();
    }
    std::unique_ptr<PlaceholderApplication> placeholder;
    engine::CCApplication* app = engine::CCApplication::sharedApplication();
    if (!app) {
        t.add("host", "the library registered no application: running a placeholder");
        placeholder = std::make_unique<PlaceholderApplication>();
        app = placeholder.get();
    }
    t.add("launch", app->applicationDidFinishLaunching() ? "finished" : "failed");
    if (o.startQuest) {
        t.add("host", "quest start");
        EntryPoints::call(&EntryPointTable::startQuest, "startQuest");
    }
    t.flush();

    engine::CCDirector* director = engine::CCDirector::sharedDirector();
    engine::CCHttpClient* http = engine::CCHttpClient::getInstance();
    const long frames = std::lround(o.seconds * 60.0);
    const bool scripted = !o.scriptPath.empty();
    using WallClock = std::chrono::steady_clock;
    // Paced frames keep the wall clock's pace from the first frame of a paced stretch.
    WallClock::time_point paceStart = WallClock::now();
    long paceFrame = 0;
    Stage stage{app, t, server.get(), o.account, pictures.get()};
    bool finishedActivity = false;
    std::unique_ptr<PendingWait> wait;
    size_t lastPlayed = 0;  // a wait looks at the lines written since the action before it
    long frame = 0;
    std::string failure;
    bool ended = false;
    for (; frame < frames && !director->isEnded(); ++frame) {
        HostAction a;
        while (!wait && failure.empty() && script.takeNext(engine::Clock::now(), a)) {
            t.flush();
            if (a.verb == "wait" && a.args[0] == "rival" && o.rivalTranscript.empty()) {
                failure = a.where + ": " + a.describe() + ": no rival's transcript (--rival FILE)";
            } else if (a.verb == "wait") {
                t.add("host", a.describe());
                wait = std::make_unique<PendingWait>(PendingWait{a, a.at, WallClock::now(), lastPlayed, nullptr, {}});
                if (waitIsOver(*wait, t, o.rivalTranscript)) {
                    wait.reset();
                }
            } else if (perform(a, stage, failure)) {
                lastPlayed = t.written();
            }
            if (random) {
                random->played(a, engine::Clock::now());
                finishedActivity = finishedActivity || a.verb == "finish";
            }
        }
        if (random && !wait && failure.empty() && script.empty()) {
            const double now = engine::Clock::now();
            for (const HostAction& r : random->due(now)) {
                t.flush();
                t.add("random", RandomPlay::scriptLine(r, now));
                random->played(r, now);
                finishedActivity = finishedActivity || r.verb == "finish";
                if (!perform(r, stage, failure, true)) {
                    break;
                }
                lastPlayed = t.written();
            }
        }
        if (!failure.empty()) {
            break;
        }
        settleHttp();
        t.flush();
        director->tick(kFrame);
        // The frame's requests are answered before its lines are written, so that an answer's line
        // always comes with the frame that sent it.
        settleHttp();
        t.flush();
        for (const std::string& line : pictures ? pictures->afterFrame() : std::vector<std::string>()) {
            t.add("picture", line);  // written with the frame's other lines at the next flush
        }
        ShellBridge::clearCalls();
        AudioKit::clearCalls();
        const double now = engine::Clock::now();
        bool waitPastLimit = false;
        if (wait) {
            if (waitIsOver(*wait, t, o.rivalTranscript)) {
                t.flush();
                lastPlayed = t.written();
                script.delay(now - wait->since);
                wait.reset();
            } else if (now - wait->since >= wait->action.limit) {
                waitPastLimit = true;
                if (WallClock::now() - wait->wallSince >= std::chrono::duration<double>(wait->action.limit)) {
                    std::ostringstream limit;
                    limit << wait->action.limit << " seconds (its limit, of virtual and of wall time; "
                          << std::fixed << std::setprecision(1) << now - wait->since << " virtual seconds passed)";
                    failure = wait->action.where + ": " + wait->action.describe() + ": not there within " + limit.str();
                    break;
                }
            }
        }
        if (random) {
            failure = randomFailure.empty() ? random->checkStuck(now, somethingRuns(director)) : randomFailure;
            if (!failure.empty()) {
                break;
            }
            if (!checkedQuiet && !faultSinceLoad && now - lastTraffic >= kQuietCheck && http->pendingCount() == 0 &&
                LateReplies::held() == 0 && !director->getNextScene()) {
                checkedQuiet = true;
                std::vector<std::string> differences;
                std::string why;
                if (SaveCheck::run(differences, why)) {
                    if (!differences.empty()) {
                        failure = "the server's state contradicts the save: " + SaveCheck::join(differences);
                        break;
                    }
                    t.add("host", "the save agrees with the server's state");
                } else if (!why.empty()) {
                    t.add("host", "check server: " + why);
                }
            }
        }
        if (!random && scripted && script.empty() && !wait && http->pendingCount() == 0 && !director->getNextScene() &&
            now - t.lastWriteTime() >= kQuiet) {
            ended = true;
            ++frame;
            break;
        }
        // The rival is a process on the wall clock: waiting for it, and for a socket, takes its pace.
        if (o.realTime || PvpSocket::isLive() || waitPastLimit || (wait && wait->action.args[0] == "rival")) {
            std::this_thread::sleep_until(paceStart + std::chrono::microseconds((frame + 1 - paceFrame) * 1000000 / 60));
        } else {
            paceStart = WallClock::now();
            paceFrame = frame + 1;
        }
    }
    const bool relaunching = random && director->isEnded() && finishedActivity && failure.empty() && relaunch &&
                             frame < frames;
    if (director->isEnded()) {
        t.add("host", "the director ended");
    } else if (failure.empty() && !ended && (wait || !script.empty())) {
        const HostAction& first = wait ? wait->action : *script.next();
        std::ostringstream ceiling;
        ceiling << o.seconds;
        failure = first.where + " (" + first.describe() + ") was not played: the run reached its ceiling of " +
                  ceiling.str() + " seconds first";
    }
    if (!failure.empty()) {
        t.add("host", failure);
        if (errors) {
            *errors << "game_host: " << failure << "\n";
        }
        if (pictures) {
            t.add("picture", pictures->failure(failure));
        }
        if (random) {
            t.add("host", writeFindings(failure));
        }
    }
    if (random) {
        t.add("host", random->screenFigures(engine::Clock::now()));
    }
    t.add("host", "ran " + std::to_string(frame) + " frames");
    if (relaunching) {
        *relaunch = relaunchArguments(o, engine::Clock::now(), clock);
        t.add("host", "the activity finished: a new launch on the same writable folder");
    }
    t.finish();
    t.detach();
    if (random) {
        watchForCrashes(false);
        // A run that ends well needs no replay; a relaunch keeps its own copy.
        if (failure.empty() && !relaunching && !g_findings.kept.empty()) {
            std::filesystem::remove_all(g_findings.kept, ec);
        }
        g_findings = Findings{};
    }
    PvpSocket::shutdown();
    return failure.empty() ? 0 : 1;
}

} // namespace shell
