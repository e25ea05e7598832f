#include "shell/driver/SaveCheck.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <memory>
#include <set>
#include <sstream>

#include "engine/network/CurlHttpTransport.h"
#include "shell/EntryPoints.h"
#include "shell/driver/LateReplies.h"

namespace shell {

namespace {

const picojson::value kNone;

const picojson::value& field(const picojson::value& v, const std::string& key)
{
    if (!v.is<picojson::object>()) {
        return kNone;
    }
    const picojson::object& o = v.get<picojson::object>();
    auto it = o.find(key);
    return it == o.end() ? kNone : it->second;
}

// A value as the save's readers take it: numbers (and texts of numbers) truncated toward zero,
// other texts as they are, a missing value as 0.
std::string shown(const picojson::value& v)
{
    if (v.is<double>()) {
        std::ostringstream out;
        out << static_cast<long long>(std::trunc(v.get<double>()));
        return out.str();
    }
    if (v.is<std::string>()) {
        const std::string& s = v.get<std::string>();
        char* end = nullptr;
        const double n = std::strtod(s.c_str(), &end);
        if (!s.empty() && end && *end == '\0') {
            return shown(picojson::value(n));
        }
        return s;
    }
    if (v.is<bool>()) {
        return v.get<bool>() ? "1" : "0";
    }
    return v.is<picojson::null>() ? "0" : v.serialize();
}

class Comparison {
public:
    std::vector<std::string> differences;
    // Records only the client keeps: the step-up guide's two monsters while it runs.
    const std::set<std::string> clientOnly = {"monster 9998", "monster 9999"};

    void value(const std::string& name, const picojson::value& client, const picojson::value& server)
    {
        const std::string c = shown(client);
        const std::string s = shown(server);
        if (c != s) {
            differences.push_back(name + ": client " + c + ", server " + s);
        }
    }

    // Both sides' progress records by id: each of the server's on the client too, and each record
    // cleared (state 2) on one side cleared on the other.
    void progress(const std::string& label, const picojson::value& client, const picojson::value& server)
    {
        static const picojson::object kEmpty;
        const picojson::object& c = client.is<picojson::object>() ? client.get<picojson::object>() : kEmpty;
        const picojson::object& s = server.is<picojson::object>() ? server.get<picojson::object>() : kEmpty;
        const auto cleared = [](const picojson::object& side, const std::string& id) {
            auto it = side.find(id);
            return it != side.end() && shown(field(it->second, "state")) == "2";
        };
        for (const auto& [id, record] : s) {
            if (!c.count(id)) {
                differences.push_back(label + " " + id + ": server has it, client does not");
            } else if (cleared(c, id) != cleared(s, id)) {
                value(label + " " + id + " state", field(c.at(id), "state"), field(record, "state"));
            }
        }
        for (const auto& entry : c) {
            if (!s.count(entry.first) && cleared(c, entry.first)) {
                differences.push_back(label + " " + entry.first + ": client has it cleared, server does not");
            }
        }
    }

    // Both sides' records of a section by id: the same ids (but for the client's records that
    // `clientMayHoldMore` accepts), and each field of `fields` the same.
    void section(const std::string& label, const picojson::value& client, const picojson::value& server,
                 const std::vector<std::string>& fields,
                 const std::function<bool(const std::string& id)>& clientMayHoldMore = nullptr)
    {
        static const picojson::object kEmpty;
        const picojson::object& c = client.is<picojson::object>() ? client.get<picojson::object>() : kEmpty;
        const picojson::object& s = server.is<picojson::object>() ? server.get<picojson::object>() : kEmpty;
        for (const auto& [id, record] : c) {
            if (clientOnly.count(label + " " + id)) {
                continue;
            }
            auto other = s.find(id);
            if (other == s.end()) {
                if (clientMayHoldMore && clientMayHoldMore(id)) {
                    continue;
                }
                differences.push_back(label + " " + id + ": client has it, server does not");
                continue;
            }
            for (const std::string& f : fields) {
                value(label + " " + id + " " + f, field(record, f), field(other->second, f));
            }
        }
        for (const auto& entry : s) {
            if (!c.count(entry.first)) {
                differences.push_back(label + " " + entry.first + ": server has it, client does not");
            }
        }
    }
};

// The server's state of the player the tree names, or false with the reason.
bool fetchState(const std::string& base, const std::string& userId, picojson::value& out, std::string& error)
{
    static engine::CurlHttpTransport transport;
    engine::HttpTransfer transfer;
    static unsigned long next = 0;
    transfer.id = ~0ul - next++;
    transfer.url = base + (base.empty() || base.back() != '/' ? "/" : "") + "local/player?usrId=" + userId;
    transfer.headers.push_back(LateReplies::gameClockHeader());
    transfer.connectTimeout = 5;
    transfer.readTimeout = 10;
    auto result = std::make_shared<std::promise<engine::HttpResult>>();
    std::future<engine::HttpResult> reply = result->get_future();
    transport.start(transfer, [result](unsigned long, engine::HttpResult r) { result->set_value(std::move(r)); });
    if (reply.wait_for(std::chrono::seconds(15)) != std::future_status::ready) {
        error = "the local server did not answer " + transfer.url;
        return false;
    }
    const engine::HttpResult r = reply.get();
    if (!r.transferred || r.code != 200) {
        error = "the local server answered " + transfer.url + " with " +
                (r.transferred ? "status " + std::to_string(r.code) : r.error);
        return false;
    }
    const std::string text(r.body.begin(), r.body.end());
    const std::string parseError = picojson::parse(out, text);
    if (!parseError.empty() || !out.is<picojson::object>()) {
        error = "the local server's state is not a JSON object: " + text.substr(0, 200);
        return false;
    }
    return true;
}

} // namespace

std::vector<std::string> SaveCheck::compare(const picojson::value& client, const picojson::value& server)
{
    Comparison c;
    const picojson::value& save = field(client, "save");
    const picojson::value& mine = field(save, "player");
    const picojson::value& theirs = field(server, "player");
    c.value("stamina", field(client, "stamina"), field(theirs, "stamina"));
    const std::pair<const char*, const char*> player[] = {
        {"gold", "coin"},         {"paid gems", "stone"},          {"free gems", "fstone"},
        {"exp", "exp"},           {"rank", "rank"},                {"friend points", "friendPt"},
        {"stamina max", "staminaMax"}, {"friend places", "friendMax"}, {"party slot", "teamSlot"},
        {"medals", "medal"},
    };
    for (const auto& [name, key] : player) {
        c.value(name, field(mine, key), field(theirs, key));
    }
    c.section("monster", field(save, "monster"), field(server, "monster"),
              {"serialid", "lv", "exp", "step", "skill_lv", "skill_exp", "hpPlus", "mpPlus", "atkPlus", "defPlus",
               "spdPlus", "intPlus", "healPlus"});
    c.section("item", field(save, "item"), field(server, "item"), {"serialid"});
    // A drawn map's count is not the draw's to store (a new map's reads 0 until the next load).
    c.section("magic map", field(save, "magicmap"), field(server, "magicmap"), {"serialid"});
    c.section("party", field(save, "team"), field(server, "team"),
              {"leader", "member1", "member2", "member3", "member4"});
    // The client's friend section also keeps the helpers it chose for its quests (the server's
    // "helpers"): those it may hold alone.
    std::set<std::string> helpers;
    const picojson::value& chosen = field(server, "helpers");
    for (const picojson::value& id : chosen.is<picojson::array>() ? chosen.get<picojson::array>() : picojson::array()) {
        helpers.insert(shown(id));
    }
    c.section("friend", field(save, "friend"), field(server, "friend"), {},
              [&helpers](const std::string& id) { return helpers.count(id) != 0; });
    // The quests' and areas' progress: the client keeps every record the server does (it may open
    // more of its own, as the quest selection does), and the same ones cleared.
    c.progress("quest", field(save, "quests"), field(server, "quests"));
    c.progress("area", field(save, "areas"), field(server, "areas"));
    // What the screens show: the mail badge (while it is counted) against the unread mails the
    // server told the client of, the friends of the kept list while it is fresh against the
    // server's, and each level a result screen showed (while the monster keeps the experience it
    // was shown with) against the server's level.
    if (!field(client, "newmail").is<picojson::null>()) {
        c.value("unread mails", field(client, "newmail"), field(server, "newmail_count"));
    }
    if (!field(client, "friend count").is<picojson::null>()) {
        c.value("friend count", field(client, "friend count"), field(server, "friend_count"));
    }
    const picojson::value& levels = field(client, "shown levels");
    for (const auto& [id, level] : levels.is<picojson::object>() ? levels.get<picojson::object>() : picojson::object()) {
        char key[16];
        std::snprintf(key, sizeof key, "%04ld", std::strtol(id.c_str(), nullptr, 10));
        const picojson::value& saved = field(field(save, "monster"), key);
        const picojson::value& kept = field(field(server, "monster"), key);
        if (saved.is<picojson::object>() && kept.is<picojson::object>() &&
            shown(field(saved, "exp")) == shown(field(level, "exp"))) {
            c.value(std::string("monster ") + key + " level shown", field(level, "lv"), field(kept, "lv"));
        }
    }
    // The league record, once the client has heard it.
    const picojson::value& league = field(client, "pvp");
    if (league.is<picojson::object>()) {
        const std::pair<const char*, const char*> pvp[] = {
            {"league points", "rating"}, {"league wins", "win"}, {"league losses", "lose"}, {"league tickets", "tickets"}};
        for (const auto& [name, key] : pvp) {
            c.value(name, field(league, key), field(field(server, "pvp"), key));
        }
    }
    return c.differences;
}

bool SaveCheck::run(std::vector<std::string>& differences, std::string& error)
{
    differences.clear();
    error.clear();
    const std::string text = EntryPoints::call(&EntryPointTable::saveState, "saveState");
    picojson::value client;
    if (text.empty() || !picojson::parse(client, text).empty()) {
        return false;
    }
    const picojson::value& id = field(client, "usrId");
    const std::string userId = id.is<std::string>() ? id.get<std::string>() : "";
    if (userId.empty() || userId.find_first_not_of("0123456789") != std::string::npos) {
        return false;  // no player yet
    }
    // The tutorial plays on a save of its own until its closing load.
    const std::string step = shown(field(field(field(client, "save"), "player"), "tutorial"));
    if (std::strtol(step.c_str(), nullptr, 10) < 100) {
        return false;
    }
    picojson::value server;
    if (!fetchState(shown(field(client, "server")), userId, server, error)) {
        return false;
    }
    differences = compare(client, server);
    return true;
}

std::string SaveCheck::join(const std::vector<std::string>& differences)
{
    std::string out;
    for (const std::string& d : differences) {
        out += (out.empty() ? "" : "; ") + d;
    }
    return out;
}

} // namespace shell
