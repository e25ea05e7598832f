#include "engine/base/CCLog.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "engine/base/CCValue.h"

namespace engine {

namespace {
struct LogState {
    std::mutex mutex;
    bool capture = true;
    LogLevel echo = LogLevel::Info;
    std::vector<LogEntry> entries;
    std::vector<MessageBoxRecord> boxes;
    std::function<bool(const LogEntry&)> observer;
};

LogState& state()
{
    static LogState* s = [] {
        auto* st = new LogState();
        if (const char* env = std::getenv("GAME_LOG_LEVEL")) {
            st->echo = static_cast<LogLevel>(std::atoi(env));
        }
        return st;
    }();
    return *s;
}

const char* levelName(LogLevel level)
{
    switch (level) {
    case LogLevel::Verbose: return "V";
    case LogLevel::Debug: return "D";
    case LogLevel::Info: return "I";
    case LogLevel::Warn: return "W";
    case LogLevel::Error: return "E";
    }
    return "?";
}

std::string vformat(const char* format, va_list args)
{
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (n <= 0) {
        return std::string();
    }
    std::string out(static_cast<size_t>(n) + 1, '\0');
    std::vsnprintf(&out[0], out.size(), format, args);
    out.resize(static_cast<size_t>(n));
    return out;
}
} // namespace

void Log::write(LogLevel level, const std::string& tag, const std::string& text)
{
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.capture) {
        if (s.entries.size() >= 100000) {
            s.entries.erase(s.entries.begin(), s.entries.begin() + 50000);  // bounded in long runs
        }
        s.entries.push_back({level, tag, text});
    }
    const bool shown = s.observer && s.observer(LogEntry{level, tag, text});
    if (!shown && level >= s.echo) {
        std::fprintf(stderr, "%s/%s: %s\n", levelName(level), tag.c_str(), text.c_str());
    }
}

void Log::setObserver(std::function<bool(const LogEntry&)> observer)
{
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.observer = std::move(observer);
}

bool Log::wanted(LogLevel level)
{
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.capture || level >= s.echo;
}

void Log::writef(LogLevel level, const char* tag, const char* format, ...)
{
    if (!wanted(level)) {
        return;  // neither kept nor shown: not worth formatting
    }
    va_list args;
    va_start(args, format);
    std::string text = vformat(format, args);
    va_end(args);
    write(level, tag ? tag : "", text);
}

void Log::setCapture(bool on)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    state().capture = on;
}

std::vector<LogEntry> Log::entries()
{
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().entries;
}

bool Log::contains(const std::string& fragment, LogLevel minLevel)
{
    for (const LogEntry& e : entries()) {
        if (e.level >= minLevel && e.text.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

void Log::clear()
{
    std::lock_guard<std::mutex> lock(state().mutex);
    state().entries.clear();
}

void Log::setEchoLevel(LogLevel level)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    state().echo = level;
}

void CCLog(const char* format, ...)
{
    if (!Log::wanted(LogLevel::Debug)) {
        return;
    }
    va_list args;
    va_start(args, format);
    std::string text = vformat(format, args);
    va_end(args);
    Log::write(LogLevel::Debug, "engine", text);
}

void CCMessageBox(const char* text, const char* title)
{
    {
        std::lock_guard<std::mutex> lock(state().mutex);
        state().boxes.push_back({text ? text : "", title ? title : ""});
    }
    Log::writef(LogLevel::Info, "engine", "message box [%s] %s", title ? title : "", text ? text : "");
}

std::vector<MessageBoxRecord> recordedMessageBoxes()
{
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().boxes;
}

void clearRecordedMessageBoxes()
{
    std::lock_guard<std::mutex> lock(state().mutex);
    state().boxes.clear();
}

} // namespace engine
