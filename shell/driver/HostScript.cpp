#include "shell/driver/HostScript.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/support/JsonParse.h"

namespace shell {

namespace {

// Secret arguments (login tokens, mail text) are shown by their size only.
enum class Arg { Number, Integer, Word, Text, SecretWord, SecretText };

struct VerbForm {
    const char* verb;
    const char* first;  // a required first word, or null
    std::vector<Arg> args;
};

// Every accepted form; a verb with a required first word may have several.
const std::vector<VerbForm>& forms()
{
    static const std::vector<VerbForm> f = {
        {"tap", nullptr, {Arg::Number, Arg::Number}},
        {"press", nullptr, {Arg::Word}},
        {"type", "into", {Arg::Word, Arg::Text}},
        {"type", nullptr, {Arg::Text}},
        {"down", nullptr, {Arg::Integer, Arg::Number, Arg::Number}},
        {"move", nullptr, {Arg::Integer, Arg::Number, Arg::Number}},
        {"up", nullptr, {Arg::Integer, Arg::Number, Arg::Number}},
        {"back", nullptr, {}},
        {"menu", nullptr, {}},
        {"background", nullptr, {}},
        {"foreground", nullptr, {}},
        {"login", "ok", {Arg::SecretWord, Arg::Integer}},
        {"login", "fail", {}},
        {"pay", "fail", {}},
        {"pay", nullptr, {Arg::Integer}},
        {"store", "paid", {}},
        {"store", nullptr, {Arg::Integer}},
        {"music", "on", {}},
        {"music", "off", {}},
        {"lock", "on", {}},
        {"lock", "off", {}},
        {"mail", "send", {Arg::SecretText}},
        {"mail", "cancel", {}},
        {"socket", "open", {}},
        {"socket", "close", {}},
        {"socket", "error", {}},
        {"socket", "message", {Arg::Text}},
        {"pvp", "recruit", {}},
        {"pvp", "join", {}},
        {"open", nullptr, {Arg::Word}},
        {"finish", nullptr, {}},
        {"check", "server", {}},
        {"check", "dialogs", {}},
        {"clock", nullptr, {Arg::Number}},
        {"picture", nullptr, {Arg::Text}},
        {"wait", "scene", {Arg::Word}},
        {"wait", "scene", {Arg::Word, Arg::Number}},
        {"wait", "dialog", {Arg::Word}},
        {"wait", "dialog", {Arg::Word, Arg::Number}},
        {"wait", "press", {Arg::Word}},
        {"wait", "press", {Arg::Word, Arg::Number}},
        {"wait", "line", {Arg::Text}},
        {"wait", "rival", {Arg::Text}},
        {"server", nullptr, {Arg::Word}},
        {"server", nullptr, {Arg::Word, Arg::Text}},
        {"play", nullptr, {Arg::Text}},
    };
    return f;
}

bool isNumber(const std::string& s, bool integer)
{
    if (s.empty()) {
        return false;
    }
    char* end = nullptr;
    if (integer) {
        std::strtol(s.c_str(), &end, 10);
    } else {
        double v = std::strtod(s.c_str(), &end);
        if (!std::isfinite(v)) {
            return false;
        }
    }
    return *end == '\0';
}

std::vector<std::string> words(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> out;
    std::string w;
    while (in >> w) {
        out.push_back(w);
    }
    return out;
}

// The text of `line` from its word number `index` on, as written.
std::string tailFrom(const std::string& line, size_t index)
{
    size_t pos = 0;
    for (size_t i = 0; i < index; ++i) {
        pos = line.find_first_not_of(" \t", pos);
        pos = line.find_first_of(" \t", pos);
    }
    pos = line.find_first_not_of(" \t", pos);
    if (pos == std::string::npos) {
        return "";
    }
    size_t end = line.find_last_not_of(" \t");
    return line.substr(pos, end - pos + 1);
}

bool isText(Arg a) { return a == Arg::Text || a == Arg::SecretText; }

bool matches(const VerbForm& f, const std::vector<std::string>& w)
{
    size_t at = 2;  // after time and verb
    if (f.first) {
        if (w.size() < 3 || w[2] != f.first) {
            return false;
        }
        at = 3;
    }
    size_t given = w.size() - at;
    bool text = !f.args.empty() && isText(f.args.back());
    if (text ? given < f.args.size() : given != f.args.size()) {
        return false;
    }
    for (size_t i = 0; i < f.args.size(); ++i) {
        if ((f.args[i] == Arg::Number && !isNumber(w[at + i], false)) ||
            (f.args[i] == Arg::Integer && !isNumber(w[at + i], true))) {
            return false;
        }
    }
    return true;
}

} // namespace

std::string HostAction::describe() const
{
    std::string out = verb;
    for (size_t i = 0; i < args.size(); ++i) {
        out += " " + (static_cast<int>(i) == secret ? "text[" + std::to_string(args[i].size()) + "]" : args[i]);
    }
    return out;
}

// Where a file's lines come from: its name in messages, the folder its "play" lines look in,
// the time its own times count from and the files that play it (to refuse a cycle).
struct HostScript::Source {
    std::string name;
    std::string folder;
    double start = 0;
    std::vector<std::string> playing;
};

namespace {

std::string readText(const std::string& path, bool& ok)
{
    std::error_code ec;
    std::ifstream in(path);
    ok = in && !std::filesystem::is_directory(path, ec);
    std::ostringstream ss;
    if (ok) {
        ss << in.rdbuf();
    }
    return ss.str();
}

// Splits a wait's limit off its arguments ("line" and "rival" take it from the end of their text).
bool takeLimit(HostAction& a, std::string& why)
{
    a.limit = HostScript::kDefaultWaitLimit;
    if (a.args[0] == "line" || a.args[0] == "rival") {
        const size_t cut = a.args[1].find_last_of(" \t");
        if (cut != std::string::npos && isNumber(a.args[1].substr(cut + 1), false)) {
            a.args.push_back(a.args[1].substr(cut + 1));
            a.args[1] = a.args[1].substr(0, a.args[1].find_last_not_of(" \t", cut) + 1);
        }
    }
    if (a.args.size() == 3) {
        a.limit = std::strtod(a.args[2].c_str(), nullptr);
        if (a.limit <= 0) {
            why = "a wait's limit is a positive number of seconds";
            return false;
        }
    }
    return true;
}

// Makes the server command's line: the object's fields with "cmd" set.
bool serverCommand(HostAction& a, std::string& why)
{
    picojson::value v(picojson::object{});
    if (a.args.size() == 2 && (!engine::parseJson(a.args[1], v) || !v.is<picojson::object>())) {
        why = "server " + a.args[0] + ": the fields are one JSON object";
        return false;
    }
    v.get<picojson::object>()["cmd"] = picojson::value(a.args[0]);
    a.args.resize(2);
    a.args[1] = v.serialize();
    return true;
}

} // namespace

bool HostScript::parseInto(const std::string& text, const Source& source, std::vector<HostAction>& out,
                           std::string& error)
{
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    double previous = source.start;
    while (std::getline(in, raw)) {
        ++lineNo;
        std::string line = raw.substr(0, raw.find('#'));
        std::vector<std::string> w = words(line);
        if (w.empty()) {
            continue;
        }
        const std::string where = source.name + " line " + std::to_string(lineNo);
        auto fail = [&](const std::string& why) {
            error = where + ": " + why;
            return false;
        };
        const bool relative = w[0][0] == '+';
        const std::string time = relative ? w[0].substr(1) : w[0];
        if (!isNumber(time, false) || std::strtod(time.c_str(), nullptr) < 0) {
            return fail("a line starts with its time in seconds (or +seconds after the line before)");
        }
        if (w.size() < 2) {
            return fail("no action");
        }
        const VerbForm* form = nullptr;
        bool verbKnown = false;
        for (const VerbForm& f : forms()) {
            verbKnown = verbKnown || w[1] == f.verb;
            if (w[1] == f.verb && matches(f, w)) {
                form = &f;
                break;
            }
        }
        if (!form) {
            return fail(verbKnown ? "wrong arguments for \"" + w[1] + "\"" : "unknown action \"" + w[1] + "\"");
        }
        HostAction a;
        a.at = std::strtod(time.c_str(), nullptr) + (relative ? previous : source.start);
        a.verb = w[1];
        a.line = lineNo;
        a.where = where;
        size_t fixed = 2 + (form->first ? 1 : 0) + form->args.size();
        bool text = !form->args.empty() && isText(form->args.back());
        size_t plainEnd = text ? fixed - 1 : fixed;
        a.args.assign(w.begin() + 2, w.begin() + static_cast<long>(plainEnd));
        if (text) {
            a.args.push_back(tailFrom(line, plainEnd));
        }
        size_t firstArg = a.args.size() - form->args.size();
        for (size_t i = 0; i < form->args.size(); ++i) {
            if (form->args[i] == Arg::SecretWord || form->args[i] == Arg::SecretText) {
                a.secret = static_cast<int>(firstArg + i);
            }
        }
        std::string why;
        if ((a.verb == "wait" && !takeLimit(a, why)) || (a.verb == "server" && !serverCommand(a, why))) {
            return fail(why);
        }
        previous = a.at;
        if (a.verb != "play") {
            out.push_back(a);
            continue;
        }
        std::error_code ec;
        const std::filesystem::path path = std::filesystem::path(source.folder) / a.args[0];
        const std::string canonical = std::filesystem::weakly_canonical(path, ec).string();
        if (std::find(source.playing.begin(), source.playing.end(), canonical) != source.playing.end()) {
            return fail("play " + a.args[0] + ": the file plays itself");
        }
        bool ok = false;
        const std::string played = readText(path.string(), ok);
        if (!ok) {
            return fail("play " + a.args[0] + ": cannot read that script");
        }
        Source inner{path.filename().string(), path.parent_path().string(), a.at, source.playing};
        inner.playing.push_back(canonical);
        const size_t first = out.size();
        if (!parseInto(played, inner, out, error)) {
            return false;
        }
        for (size_t i = first; i < out.size(); ++i) {
            previous = std::max(previous, out[i].at);
        }
    }
    return true;
}

bool HostScript::parse(const std::string& text, HostScript& out, std::string& error, const std::string& folder)
{
    std::vector<HostAction> actions;
    if (!parseInto(text, Source{"script", folder, 0, {}}, actions, error)) {
        return false;
    }
    std::stable_sort(actions.begin(), actions.end(),
                     [](const HostAction& x, const HostAction& y) { return x.at < y.at; });
    out.m_actions = std::move(actions);
    return true;
}

bool HostScript::load(const std::string& path, HostScript& out, std::string& error)
{
    bool ok = false;
    const std::string text = readText(path, ok);
    if (!ok) {
        error = "cannot read the script " + path;
        return false;
    }
    std::error_code ec;
    const std::filesystem::path full = std::filesystem::absolute(path, ec);
    return parse(text, out, error, full.parent_path().string());
}

bool HostScript::takeNext(double time, HostAction& out)
{
    if (m_actions.empty() || m_actions.front().at > time + 1e-6) {
        return false;
    }
    out = m_actions.front();
    m_actions.erase(m_actions.begin());
    return true;
}

void HostScript::delay(double seconds)
{
    for (HostAction& a : m_actions) {
        a.at += seconds;
    }
}

std::vector<HostAction> HostScript::takeDue(double time)
{
    auto end = std::find_if(m_actions.begin(), m_actions.end(), [time](const HostAction& a) { return a.at > time + 1e-6; });
    std::vector<HostAction> due(m_actions.begin(), end);
    m_actions.erase(m_actions.begin(), end);
    return due;
}

} // namespace shell
