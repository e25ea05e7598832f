#include "shell/driver/Transcript.h"

#include <algorithm>
#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <set>
#include <typeinfo>
#include <unordered_map>

#include "engine/base/CCClock.h"
#include "engine/base/CCLog.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCScene.h"
#include "engine/network/CCHttpClient.h"
#include "engine/network/CurlHttpTransport.h"
#include "shell/ShellBridge.h"
#include "shell/audio/AudioKit.h"

namespace shell {

namespace {

// Calls whose texts are secrets or payment data (keys, tokens, receipts, the store key).
bool isSecretCall(const ShellCall& c)
{
    static const std::set<std::string> secret = {
        "Crypt.crypt",
        "Crypt.crypt_userid",
        "Quorvath.getLoginToken",
        "Quorvath.setLoginToken",
        "AppBillingUtil.getTransactionNotification",
        "AppBillingUtil.urlEncode",
        "AppBillingUtil.urlDecode",
    };
    return secret.count(c.shortClassName() + "." + c.method) != 0;
}

std::string sizeOnly(const JValue& v)
{
    switch (v.type()) {
    case JValue::Type::String: return "text[" + std::to_string(v.asString().size()) + "]";
    case JValue::Type::Bytes: return "byte[" + std::to_string(v.asBytes().size()) + "]";
    case JValue::Type::Int:
    case JValue::Type::Long:
    case JValue::Type::Boolean: return "(value)";
    default: return v.describe();
    }
}

// The class name without its namespaces, demangled once per type (it is asked every frame).
std::string className(const std::type_info& type)
{
    thread_local std::unordered_map<const std::type_info*, std::string> known;
    auto it = known.find(&type);
    if (it != known.end()) {
        return it->second;
    }
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    std::string n = status == 0 && name ? name.get() : type.name();
    size_t scope = n.rfind("::");
    return known[&type] = scope == std::string::npos ? n : n.substr(scope + 2);
}

} // namespace

// A scene is known by the class of its first child (the scene's layer), else its own.
std::string Transcript::sceneName(engine::CCScene* scene)
{
    engine::CCNode* shown = scene;
    std::string suffix;
    if (auto* t = dynamic_cast<engine::CCTransitionScene*>(scene)) {
        suffix = " (transition)";
        shown = t->getInScene() ? t->getInScene() : scene;
    }
    engine::CCArray* children = shown->getChildren();
    if (children && children->count() > 0) {
        engine::CCObject* first = children->objectAtIndex(0);
        return className(typeid(*first)) + suffix;
    }
    return className(typeid(*shown)) + suffix;
}

// The transcript a watched transport reports to; cleared when the transcript detaches.
struct Transcript::Link {
    std::mutex mutex;
    Transcript* transcript = nullptr;
    void add(const std::string& kind, const std::string& text)
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (transcript) {
            transcript->add(kind, text);
        }
    }
};

namespace {

// Wraps the transport that moves the requests, to tell the transcript about them.
class WatchedTransport : public engine::HttpTransport {
public:
    WatchedTransport(std::shared_ptr<Transcript::Link> link, std::unique_ptr<engine::HttpTransport> inner)
        : m_link(std::move(link)), m_inner(std::move(inner))
    {
    }
    void start(const engine::HttpTransfer& transfer, Done done) override
    {
        std::string url = Transcript::urlWithoutQuery(transfer.url);
        m_link->add("request", std::string(transfer.post ? "POST " : "GET ") + url + " (" +
                                   std::to_string(transfer.body.size()) + " bytes)");
        std::shared_ptr<Transcript::Link> link = m_link;
        m_inner->start(transfer, [link, url, done](unsigned long id, engine::HttpResult result) {
            link->add("answer", result.transferred ? url + " " + std::to_string(result.code) + " (" +
                                                         std::to_string(result.body.size()) + " bytes)"
                                                   : url + " failed: " + result.error);
            done(id, std::move(result));
        });
    }
    void poll() override { m_inner->poll(); }

private:
    std::shared_ptr<Transcript::Link> m_link;
    std::unique_ptr<engine::HttpTransport> m_inner;
};

bool isSoundEvent(const std::string& f)
{
    static const std::set<std::string> shown = {
        "criAtomEx_Initialize_ANDROID",   "criAtomEx_Finalize_ANDROID",  "criAtomEx_RegisterAcfFile",
        "criAtomExAcb_LoadAcbFile",       "criAtomExPlayer_Start",       "criAtomExPlayer_Stop",
        "criAtomExPlayer_Pause",          "criAtomEx_StopSound_ANDROID", "criAtomEx_StartSound_ANDROID",
    };
    return shown.count(f) != 0;
}

// A sound call as the transcript writes it. Start-up probes the bundled sound folder (a relative
// path) for download banks 000, 001, ... until one is missing, and registers the downloaded bank
// of the writable folder (an absolute path) before any download has brought it: both misses are
// the design, not a fault. A bank that is there and does not load stays "-> failed".
std::string soundLine(const AudioKit::Call& c)
{
    static const std::string kBank = "download_";
    const size_t name = c.text.find(kBank);
    if (c.function == "criAtomExAcb_LoadAcbFile" && c.absent && !c.text.empty() && name != std::string::npos &&
        name + kBank.size() + 7 <= c.text.size() && c.text.compare(name + kBank.size() + 3, 4, ".acb") == 0) {
        const std::string bank = c.text.substr(name, kBank.size() + 3);
        return c.text[0] == '/' ? "downloaded bank: no " + bank + " downloaded yet" : "bank probe: no " + bank + " yet";
    }
    return c.describe();
}

// The cue of a start line ("criAtomExPlayer_Start(player 1, se_00120, 56)" gives
// "player 1, se_00120"), empty for other lines.
std::string startedCue(const std::string& text)
{
    static const std::string kStart = "criAtomExPlayer_Start(";
    const size_t id = text.rfind(", ");
    if (text.rfind(kStart, 0) != 0 || id == std::string::npos || id < kStart.size()) {
        return "";
    }
    return text.substr(kStart.size(), id - kStart.size());
}

// Starts of one cue this close to the one before join it as a count.
constexpr double kBurstGap = 0.1;

} // namespace

Transcript::Transcript(std::ostream& out) : m_out(out) {}

Transcript::~Transcript() { detach(); }

void Transcript::attach(std::unique_ptr<engine::HttpTransport> transport)
{
    if (m_attached) {
        return;
    }
    m_attached = true;
    ShellBridge::setObserver([this](const ShellCall& c) { add("shell", describeCall(c)); });
    AudioKit::setObserver([this](const AudioKit::Call& c) {
        if (isSoundEvent(c.function)) {
            add("sound", soundLine(c));
        }
    });
    // The library's dialogs log their openings, presses and closings under "dialog"; the quest map
    // logs its floor, fade-in and rooms under "map"; the home page its team, counts, badges and
    // campaign pop-ups under "home"; the quest selection its releases, dials, taps and departure
    // under "quest"; the helper selection its list, pop-ups and choice under "helper"; the battle
    // its line-up, commands, victory and return under "battle"; the quest result where it leads
    // under "result"; the power-up staging and result their timelines, jingles and values under
    // "powerup"; the step-up's save, staging and result under "stepup"; the shop's draw layout, the
    // gem draw, its staging and its result under "gacha"; the rebirth's and the skill rebirth's
    // saves and staging under "rebirth" and "skillrebirth"; the mailbox its list and the
    // rewards of the notices read under "mail"; the invite page's code under "invite" and a
    // redeemed campaign code's present under "redeem"; the tutorial scenes their requests with the
    // step each carries, the footer's guide cursor and the stored step under "tutorial"; the PvP top
    // menu's rows, navigator pages and readiness under "pvp"; the gem balance its three counts
    // under "gems". Warnings and errors of any tag come in at their time as "warn" and "error".
    engine::Log::setObserver([this](const engine::LogEntry& e) {
        static const std::set<std::string> shown = {
            "dialog", "map",     "home",  "quest",  "helper", "battle",       "result",
            "powerup", "stepup", "gacha", "rebirth", "skillrebirth", "mail", "invite",
            "redeem", "tutorial", "pvp",  "gems",
        };
        if (e.level >= engine::LogLevel::Warn) {
            add(e.level == engine::LogLevel::Warn ? "warn" : "error", e.tag + ": " + e.text);
            return true;
        }
        if (shown.count(e.tag) != 0) {
            add(e.tag, e.text);
            return true;
        }
        return false;
    });
    m_link = std::make_shared<Link>();
    m_link->transcript = this;
    if (!transport) {
        transport = std::make_unique<engine::CurlHttpTransport>();
    }
    engine::CCHttpClient::getInstance()->setTransport(std::make_unique<WatchedTransport>(m_link, std::move(transport)));
}

void Transcript::detach()
{
    if (!m_attached) {
        return;
    }
    m_attached = false;
    ShellBridge::setObserver(nullptr);
    AudioKit::setObserver(nullptr);
    engine::Log::setObserver(nullptr);
    std::lock_guard<std::mutex> lock(m_link->mutex);
    m_link->transcript = nullptr;
}

void Transcript::add(const std::string& kind, const std::string& text)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pending.emplace_back(kind, text);
}

void Transcript::pollEngine()
{
    engine::CCDirector* d = engine::CCDirector::sharedDirector();
    engine::CCScene* scene = d->getRunningScene();
    if (scene) {
        std::string name = sceneName(scene);
        if (scene != m_scene || name != m_sceneName) {
            m_scene = scene;
            m_sceneName = name;
            add("scene", name + " (stack " + std::to_string(d->getSceneStackCount()) + ")");
        }
    }
    std::vector<engine::MessageBoxRecord> boxes = engine::recordedMessageBoxes();
    for (size_t i = m_messageBoxes; i < boxes.size(); ++i) {
        add("dialog", boxes[i].title + ": " + boxes[i].text);
    }
    m_messageBoxes = boxes.size();
}

void Transcript::flush()
{
    pollEngine();
    std::vector<std::pair<std::string, std::string>> lines;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        lines.swap(m_pending);
    }
    const double now = engine::Clock::now();
    closeBursts(now - kBurstGap);
    for (const auto& [kind, text] : lines) {
        const std::string cue = kind == "sound" ? startedCue(text) : "";
        auto burst = std::find_if(m_bursts.begin(), m_bursts.end(), [&](const Burst& b) { return b.cue == cue; });
        if (!cue.empty() && burst != m_bursts.end()) {
            ++burst->more;
            burst->last = now;
            continue;
        }
        if (!cue.empty()) {
            m_bursts.push_back({cue, now, now, 0});
        }
        emit(kind, text);
    }
}

void Transcript::finish()
{
    flush();
    closeBursts(std::numeric_limits<double>::infinity());
    write("");
}

void Transcript::emit(const std::string& kind, const std::string& text)
{
    char head[16];
    std::snprintf(head, sizeof head, "%-7s ", kind.c_str());  // a long kind still ends in a space
    write(head + text);
    if (m_listener) {
        m_listener(kind, text);
    }
}

void Transcript::closeBursts(double before)
{
    auto ended = std::stable_partition(m_bursts.begin(), m_bursts.end(),
                                       [&](const Burst& b) { return b.last >= before; });
    for (auto b = ended; b != m_bursts.end(); ++b) {
        if (b->more > 0) {
            char span[32];
            std::snprintf(span, sizeof span, "%.3f", b->last - b->first);
            emit("sound", b->cue + " started " + std::to_string(b->more) + " more time" + (b->more > 1 ? "s" : "") +
                              " within " + span + " s");
        }
    }
    m_bursts.erase(ended, m_bursts.end());
}

void Transcript::write(const std::string& line)
{
    if (!line.empty() && line == m_lastLine) {
        ++m_repeats;
        return;
    }
    if (m_repeats > 0) {
        m_out << "           (the line above " << m_repeats << " more time" << (m_repeats > 1 ? "s" : "") << ")\n";
        m_repeats = 0;
    }
    m_lastLine = line;
    if (!line.empty()) {
        m_written.push_back(line);
        m_lastWrite = engine::Clock::now();
        char stamp[24];
        std::snprintf(stamp, sizeof stamp, "[%8.3f] ", engine::Clock::now());
        m_out << stamp << line << "\n";
    }
    m_out.flush();
}

bool Transcript::wroteSince(size_t from, const std::string& kind, const std::string& text) const
{
    for (size_t i = from; i < m_written.size(); ++i) {
        const std::string& line = m_written[i];
        if (line.rfind("host    wait ", 0) == 0) {
            continue;
        }
        const bool kindMatches = kind.empty() || (line.compare(0, kind.size(), kind) == 0 && line.size() > kind.size() &&
                                                  line[kind.size()] == ' ');
        if (kindMatches && line.find(text, kind.empty() ? 0 : kind.size()) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::string Transcript::describeCall(const ShellCall& c)
{
    if (!isSecretCall(c)) {
        return c.describe();
    }
    std::string text = c.shortClassName() + "." + c.method + "(";
    for (size_t i = 0; i < c.args.size(); ++i) {
        text += (i ? ", " : "") + sizeOnly(c.args[i]);
    }
    text += ")";
    if (!c.found) {
        return text + " -> (no such method)";
    }
    std::string r = sizeOnly(c.result);
    return r.empty() ? text : text + " -> " + r;
}

std::string Transcript::urlWithoutQuery(const std::string& url)
{
    return url.substr(0, url.find('?'));
}

} // namespace shell
