#pragma once
// Engine and device logs with level and tag, written to stderr and capturable by tests.

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Verbose = 2, Debug = 3, Info = 4, Warn = 5, Error = 6 };

struct LogEntry {
    LogLevel level;
    std::string tag;
    std::string text;
};

class Log {
public:
    static void write(LogLevel level, const std::string& tag, const std::string& text);
    static void writef(LogLevel level, const char* tag, const char* format, ...) __attribute__((format(printf, 3, 4)));
    // Whether an entry of that level would be captured or echoed.
    static bool wanted(LogLevel level);

    // Entries written since the last clear (kept while capture is on).
    static void setCapture(bool on);
    static std::vector<LogEntry> entries();
    static bool contains(const std::string& fragment, LogLevel minLevel = LogLevel::Verbose);
    static void clear();
    // Entries below this level are not echoed to stderr (they are still captured).
    static void setEchoLevel(LogLevel level);
    // Hears every entry as it is written, on the writer's thread and under the log's lock (it
    // must not write to the log itself); an entry it answers true for is shown by it and not
    // echoed to stderr. An empty function removes it.
    static void setObserver(std::function<bool(const LogEntry&)> observer);
};

// The engine's printf-style log.
void CCLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The engine's message box: recorded (in a long run the newest 50,000 to 100,000, as the log's
// entries are), never shown.
struct MessageBoxRecord {
    std::string text;
    std::string title;
};
void CCMessageBox(const char* text, const char* title);
std::vector<MessageBoxRecord> recordedMessageBoxes();
void clearRecordedMessageBoxes();

} // namespace engine
