#include "engine/base/CCLog.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/base/CCValue.h"

namespace engine {

namespace {
// Records of two texts each, kept in one character buffer rather than as strings of their own,
// so a long run's log leaves no spread of small blocks in the heap. Bounded in long runs: past
// kKept records the oldest half is dropped.
class TextRecords {
public:
    static constexpr size_t kKept = 100000;

    void add(int kind, const std::string& first, const std::string& second)
    {
        if (rows_.size() >= kKept) {
            dropOldest(kKept / 2);
        }
        rows_.push_back({kind, chars_.size(), first.size(), second.size()});
        chars_ += first;
        chars_ += second;
    }
    void clear()
    {
        rows_.clear();
        chars_.clear();
    }
    // f(kind, first, second) for each record, oldest first; stops at the first true.
    template <class F>
    bool any(F f) const
    {
        for (const Row& r : rows_) {
            const char* at = chars_.data() + r.at;
            if (f(r.kind, std::string_view(at, r.first), std::string_view(at + r.first, r.second))) {
                return true;
            }
        }
        return false;
    }

private:
    struct Row {
        int kind;
        size_t at;
        size_t first;
        size_t second;
    };
    void dropOldest(size_t n)
    {
        const size_t cut = rows_[n].at;
        chars_.erase(0, cut);
        rows_.erase(rows_.begin(), rows_.begin() + static_cast<std::ptrdiff_t>(n));
        for (Row& r : rows_) {
            r.at -= cut;
        }
    }

    std::string chars_;
    std::vector<Row> rows_;
};

struct LogState {
    std::mutex mutex;
    bool capture = true;
    LogLevel echo = LogLevel::Info;
    TextRecords entries;  // tag, text
    TextRecords boxes;    // text, title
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
        s.entries.add(static_cast<int>(level), tag, text);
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
    std::vector<LogEntry> out;
    state().entries.any([&out](int level, std::string_view tag, std::string_view text) {
        out.push_back({static_cast<LogLevel>(level), std::string(tag), std::string(text)});
        return false;
    });
    return out;
}

bool Log::contains(const std::string& fragment, LogLevel minLevel)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().entries.any([&](int level, std::string_view, std::string_view text) {
        return level >= static_cast<int>(minLevel) && text.find(fragment) != std::string_view::npos;
    });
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
        state().boxes.add(0, text ? text : "", title ? title : "");
    }
    Log::writef(LogLevel::Info, "engine", "message box [%s] %s", title ? title : "", text ? text : "");
}

std::vector<MessageBoxRecord> recordedMessageBoxes()
{
    std::lock_guard<std::mutex> lock(state().mutex);
    std::vector<MessageBoxRecord> out;
    state().boxes.any([&out](int, std::string_view text, std::string_view title) {
        out.push_back({std::string(text), std::string(title)});
        return false;
    });
    return out;
}

void clearRecordedMessageBoxes()
{
    std::lock_guard<std::mutex> lock(state().mutex);
    state().boxes.clear();
}

} // namespace engine
