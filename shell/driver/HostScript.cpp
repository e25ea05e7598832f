#include "shell/driver/HostScript.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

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
        {"finish", nullptr, {}},
        {"picture", nullptr, {Arg::Text}},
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

bool HostScript::parse(const std::string& text, HostScript& out, std::string& error)
{
    std::vector<HostAction> actions;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        std::string line = raw.substr(0, raw.find('#'));
        std::vector<std::string> w = words(line);
        if (w.empty()) {
            continue;
        }
        auto fail = [&](const std::string& why) {
            error = "script line " + std::to_string(lineNo) + ": " + why;
            return false;
        };
        if (!isNumber(w[0], false) || std::strtod(w[0].c_str(), nullptr) < 0) {
            return fail("a line starts with its time in seconds");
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
        a.at = std::strtod(w[0].c_str(), nullptr);
        a.verb = w[1];
        a.line = lineNo;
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
        actions.push_back(a);
    }
    std::stable_sort(actions.begin(), actions.end(),
                     [](const HostAction& x, const HostAction& y) { return x.at < y.at; });
    out.m_actions = std::move(actions);
    return true;
}

bool HostScript::load(const std::string& path, HostScript& out, std::string& error)
{
    std::ifstream in(path);
    if (!in) {
        error = "cannot read the script " + path;
        return false;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return parse(ss.str(), out, error);
}

std::vector<HostAction> HostScript::takeDue(double time)
{
    auto end = std::find_if(m_actions.begin(), m_actions.end(), [time](const HostAction& a) { return a.at > time + 1e-6; });
    std::vector<HostAction> due(m_actions.begin(), end);
    m_actions.erase(m_actions.begin(), end);
    return due;
}

} // namespace shell
