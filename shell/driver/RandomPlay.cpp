#include "shell/driver/RandomPlay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <utility>

#include "engine/core/CCDirector.h"
#include "engine/core/CCNode.h"
#include "engine/extensions/CCScrollView.h"
#include "shell/PvpSocket.h"
#include "shell/driver/NamedPress.h"

namespace shell {

namespace {

const float kWidth = 320, kHeight = 480;  // the design size

// What a player types: names, the empty text, a long one and hostile ones (no '#', which
// would start a script comment).
const std::vector<std::string>& texts()
{
    static const std::vector<std::string> all = {
        "Rin",
        "\"\"",
        std::string(300, 'W'),
        "'; DROP TABLE players; --",
        "<script>alert(1)</script>",
        "%s%s%n%x%d",
        "../../../../etc/passwd",
        "\xe2\x80\xae" "evil\xe2\x80\x8b" "name",
        "\xf0\x9f\x98\x80\xf0\x9f\x98\x80\xf0\x9f\x98\x80",
        "{\"a\":[1,2,{\"b\":null}]}",
        "-1",
        "99999999999999999999",
        "null",
    };
    return all;
}

std::string number(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", v);
    return text;
}

engine::CCPoint centreOf(engine::CCNode* node)
{
    const engine::CCSize& size = node->CCNode::getContentSize();
    return node->convertToWorldSpace(engine::CCPoint(size.width / 2, size.height / 2));
}

bool onScreen(const engine::CCPoint& p) { return p.x >= 0 && p.y >= 0 && p.x <= kWidth && p.y <= kHeight; }

// The centres of a list's rows and of the icons or buttons in them (down to four levels below
// its container) that lie inside the list's shown rectangle: what a player taps in a list or a
// grid.
void collectTargets(engine::CCNode* parent, int depth, const engine::CCRect& shown, std::vector<engine::CCPoint>& out)
{
    engine::CCArray* children = parent ? parent->getChildren() : nullptr;
    for (unsigned i = 0; children && i < children->count(); ++i) {
        auto* child = static_cast<engine::CCNode*>(children->objectAtIndex(i));
        if (!child->isVisible()) {
            continue;
        }
        const engine::CCSize& size = child->CCNode::getContentSize();
        if (size.width >= 8 && size.height >= 8) {
            const engine::CCPoint c = centreOf(child);
            if (shown.containsPoint(c)) {
                out.push_back(c);
            }
        }
        if (depth < 4) {
            collectTargets(child, depth + 1, shown, out);
        }
    }
}

} // namespace

RandomPlay::RandomPlay(uint64_t seed, int launch, std::string account)
    : m_seed(seed), m_launch(launch), m_account(std::move(account))
{
    std::seed_seq seq{static_cast<uint32_t>(seed), static_cast<uint32_t>(seed >> 32), static_cast<uint32_t>(launch)};
    m_random.seed(seq);
}

double RandomPlay::uniform(double from, double to)
{
    return std::uniform_real_distribution<double>(from, to)(m_random);
}

size_t RandomPlay::below(size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(m_random); }

HostAction RandomPlay::make(std::vector<std::string> words, double at) const
{
    std::string line = "0";
    for (const std::string& w : words) {
        line += " " + w;
    }
    HostScript one;
    std::string error;
    HostAction a;
    if (HostScript::parse(line, one, error) && one.takeNext(0, a)) {
        a.at = at;
        a.where = "random play";
    }
    return a;
}

void RandomPlay::heard(const std::string& kind, const std::string& text, double now)
{
    if (kind == "host" || kind == "random" || kind == "picture") {
        return;
    }
    m_lastChange = now;
    const bool opened = kind == "dialog" && text.rfind("opened ", 0) == 0;
    if (kind == "scene" || kind == "request" || kind == "battle" || opened) {
        m_lastProgress = now;
        m_actionsSinceProgress = 0;
    }
    if (kind == "scene") {
        Stay& stay = m_screens[m_screen];
        stay.total += now - m_screenSince;
        stay.longest = std::max(stay.longest, now - m_screenSince);
        m_screen = text.substr(0, text.find(' '));
        m_screenSince = now;
    }
    if (kind != "shell") {
        return;
    }
    // The device's user answers what the SDK, the store and the mail composer ask, a moment later.
    const double at = now + uniform(0.3, 2.0);
    const bool yes = uniform(0, 1) < 0.85;
    if (text.find("mornetLogin(") != std::string::npos || text.find("facebookLogin(") != std::string::npos) {
        m_queued.push_back(yes ? make({"login", "ok", m_account, "1"}, at) : make({"login", "fail"}, at));
    } else if (text.find("Quorvath.pay(") != std::string::npos) {
        m_queued.push_back(yes ? make({"pay", "100"}, at) : make({"pay", "fail"}, at));
    } else if (text.find("purchaseItem(") != std::string::npos) {
        m_queued.push_back(yes ? make({"store", "paid"}, at) : make({"store", "0"}, at));
    } else if (text.find("mailOpen(") != std::string::npos) {
        m_queued.push_back(yes ? make({"mail", "send", "hello"}, at) : make({"mail", "cancel"}, at));
    }
}

std::vector<HostAction> RandomPlay::due(double now)
{
    std::vector<HostAction> out;
    if (m_queued.empty() && now >= m_nextStep) {
        pick(now);
        m_nextStep = now + uniform(0.2, 1.5);
    }
    // The queue is kept in time order.
    std::stable_sort(m_queued.begin(), m_queued.end(), [](const HostAction& a, const HostAction& b) { return a.at < b.at; });
    while (!m_queued.empty() && m_queued.front().at <= now) {
        if (!m_queued.front().verb.empty()) {
            out.push_back(m_queued.front());
            out.back().at = now;
        }
        m_queued.pop_front();
    }
    return out;
}

void RandomPlay::pick(double now)
{
    if (m_backgrounded) {
        return;  // the foreground is queued
    }
    const std::vector<engine::CCNode*> controls = pressableNodes();
    const std::vector<engine::CCNode*> lists = shownScrollViews();
    const bool editBox = findEditBox() != nullptr;
    const double roll = uniform(0, 100);
    auto push = [&](std::vector<std::string> words, double at) { m_queued.push_back(make(std::move(words), at)); };
    if (roll < 55 && !controls.empty()) {
        // The top controls are the likelier: a dialog's buttons come last.
        const size_t n = controls.size();
        const size_t i = uniform(0, 1) < 0.5 ? n - 1 - below(std::min<size_t>(n, 4)) : below(n);
        engine::CCNode* node = controls[i];
        const std::string& name = node->getLookupName();
        if (!name.empty() && findNamedControl(name) == node) {
            push({"press", name}, now);
        } else {
            const engine::CCPoint c = centreOf(node);
            if (onScreen(c)) {
                push({"tap", number(c.x), number(c.y)}, now);
            }
        }
    } else if (roll < 72 && !lists.empty()) {
        engine::CCNode* list = lists[below(lists.size())];
        engine::CCRect r = engine::CCRectApplyAffineTransform(
            engine::CCRect(0, 0, static_cast<engine::CCScrollView*>(list)->getViewSize().width,
                           static_cast<engine::CCScrollView*>(list)->getViewSize().height),
            list->nodeToWorldTransform());
        const double x0 = std::max<double>(0, r.origin.x), x1 = std::min<double>(kWidth, r.origin.x + r.size.width);
        const double y0 = std::max<double>(0, r.origin.y), y1 = std::min<double>(kHeight, r.origin.y + r.size.height);
        if (x1 - x0 < 2 || y1 - y0 < 2) {
            return;
        }
        const double x = uniform(x0 + 1, x1 - 1), y = uniform(y0 + 1, y1 - 1);
        std::vector<engine::CCPoint> targets;
        collectTargets(static_cast<engine::CCScrollView*>(list)->getContainer(), 1,
                       engine::CCRect(x0, y0, x1 - x0, y1 - y0), targets);
        const double kind = uniform(0, 1);
        if (kind < 0.4 && !targets.empty()) {
            const engine::CCPoint& t = targets[below(targets.size())];
            push({"tap", number(t.x), number(t.y)}, now);  // a row, or an icon or button in one
        } else if (kind < 0.6) {
            push({"tap", number(x), number(y)}, now);  // anywhere in the list
        } else {
            // A drag over a few frames, along the list's longer side.
            const bool across = r.size.width > r.size.height;
            const double reach = uniform(-1, 1) * (across ? r.size.width : r.size.height) * 0.8;
            push({"down", "1", number(x), number(y)}, now);
            for (int step = 1; step <= 4; ++step) {
                const double dx = across ? reach * step / 4 : 0, dy = across ? 0 : reach * step / 4;
                push({step < 4 ? "move" : "up", "1", number(std::fmin(kWidth, std::fmax(0, x + dx))),
                      number(std::fmin(kHeight, std::fmax(0, y + dy)))},
                     now + step * 0.05);
            }
        }
    } else if (roll < 79) {
        push({"tap", number(uniform(0, kWidth)), number(uniform(0, kHeight))}, now);
    } else if (roll < 85 && editBox) {
        push({"type", texts()[below(texts().size())]}, now);
    } else if (roll < 91) {
        push({"back"}, now);
    } else if (roll < 94.5) {
        m_backgrounded = true;
        push({"background"}, now);
        push({"foreground"}, now + uniform(0.5, 8));
    } else if (roll < 96.5) {
        if (PvpSocket::isLive()) {
            push({"socket", uniform(0, 1) < 0.5 ? "close" : "error"}, now);
        }
    } else if (roll < 96.8) {
        push({"finish"}, now);
    } else {
        push({"menu"}, now);
    }
}

void RandomPlay::played(const HostAction& action, double now)
{
    if (action.verb == "foreground") {
        m_backgrounded = false;
    }
    ++m_actionsSinceProgress;
    m_recent.push_back(scriptLine(action, now));
    while (m_recent.size() > kReplayLength) {
        m_recent.pop_front();
    }
}

std::string RandomPlay::checkStuck(double now, bool running)
{
    if (!m_backgrounded && now - m_lastProgress >= kNowhereSeconds && m_actionsSinceProgress > 0) {
        std::ostringstream text;
        text << "going nowhere: " << m_actionsSinceProgress << " actions on " << m_screen
             << " and no scene change, request, new dialog or battle line for " << kNowhereSeconds
             << " virtual seconds (since " << m_lastProgress << ")";
        m_lastProgress = now;  // said once
        m_actionsSinceProgress = 0;
        return text.str();
    }
    if (running || m_backgrounded || !pressableNodes().empty() || findEditBox() || !shownScrollViews().empty()) {
        m_lastChange = std::max(m_lastChange, now);
        return "";
    }
    if (now - m_lastChange < kStuckSeconds) {
        return "";
    }
    std::ostringstream text;
    text << "stuck: no enabled control and nothing running for " << kStuckSeconds << " virtual seconds on "
         << "the screen shown since " << m_lastChange;
    m_lastChange = now;  // said once
    return text.str();
}

std::string RandomPlay::screenFigures(double now) const
{
    std::map<std::string, Stay> screens = m_screens;
    Stay& current = screens[m_screen];
    current.total += now - m_screenSince;
    current.longest = std::max(current.longest, now - m_screenSince);
    std::vector<std::pair<std::string, Stay>> byShare(screens.begin(), screens.end());
    std::stable_sort(byShare.begin(), byShare.end(),
                     [](const auto& a, const auto& b) { return a.second.total > b.second.total; });
    std::ostringstream text;
    text << "screens:";
    const std::pair<std::string, Stay>* longest = nullptr;
    for (const auto& entry : byShare) {
        if (entry.second.total <= 0) {
            continue;
        }
        text << (longest ? ", " : " ") << entry.first << " "
             << static_cast<int>(std::lround(100 * entry.second.total / std::max(now, 1e-9))) << "% (longest stay "
             << static_cast<int>(std::lround(entry.second.longest)) << " s)";
        if (!longest || entry.second.longest > longest->second.longest) {
            longest = &entry;
        }
    }
    if (longest) {
        text << "; longest stay " << static_cast<int>(std::lround(longest->second.longest)) << " s on "
             << longest->first;
    }
    return text.str();
}

std::string RandomPlay::scriptLine(const HostAction& action, double at)
{
    char time[32];
    std::snprintf(time, sizeof time, "%.3f", std::floor(at * 1000) / 1000);
    std::string line = std::string(time) + " " + action.verb;
    // The login token stays out: a replay logs in with its --account.
    const bool login = action.verb == "login" && !action.args.empty() && action.args[0] == "ok";
    for (size_t i = 0; i < action.args.size(); ++i) {
        line += " " + (login && i == 1 ? std::string("account") : action.args[i]);
    }
    return line;
}

std::string RandomPlay::replayScript() const
{
    std::string out;
    for (const std::string& line : m_recent) {
        out += line + "\n";
    }
    return out;
}

} // namespace shell
