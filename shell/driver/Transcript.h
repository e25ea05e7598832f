#pragma once
// The headless host's readable account of a run: scenes opened, requests sent and answered,
// dialogs opened, pressed and closed, sounds played, shell calls made and what the host itself
// did. Lines are collected as they happen (from any thread) and written at each flush, stamped
// with the virtual time; a line repeated frame after frame is written once with its count, and so
// are the starts of one sound cue a few frames apart ("player 1, se_00120 started 38 more times
// within 0.683 s" after the first).
// No secret goes in: request URLs lose their query, and the arguments and results of the
// cipher, login-token and receipt calls, and the script's login tokens and mail texts, are
// shown only by their size.
//
// The transcript and the log: the transcript takes the log lines it shows, warnings and errors of
// every tag among them, so stderr carries only the rest; the run tests' `HostRun::run` fails on any
// warning, error or unreadable file that the test does not expect.

#include <functional>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include "engine/network/HttpTransport.h"

namespace engine {
class CCScene;
}

namespace shell {

struct ShellCall;

class Transcript {
public:
    explicit Transcript(std::ostream& out);
    ~Transcript();  // detaches
    Transcript(const Transcript&) = delete;
    Transcript& operator=(const Transcript&) = delete;

    // Starts watching the shell bridge, the sound kit, the HTTP client (the transport given,
    // by default libcurl, is installed wrapped), the director's running scene, the engine's
    // message boxes and the dialogs the log tells of.
    void attach(std::unique_ptr<engine::HttpTransport> transport = nullptr);
    void detach();

    void add(const std::string& kind, const std::string& text);  // any thread
    // Reads the scene and message boxes, then writes what was collected (after the script's
    // actions and after each frame).
    void flush();
    // Writes the pending repeat count (at the end of the run).
    void finish();
    // Hears each line as it is written (kind and text, on the thread that flushes).
    void setListener(std::function<void(const std::string& kind, const std::string& text)> listener)
    {
        m_listener = std::move(listener);
    }
    // The running scene as the transcript names it: the class of its layer.
    static std::string sceneName(engine::CCScene* scene);

    // What the host's waits look at: the lines written so far (without their times, each once
    // however often it repeated), the running scene's name, the virtual time of the last line.
    size_t written() const { return m_written.size(); }
    // A line from number `from` on of that kind (any kind when empty) whose text holds `text`,
    // passing over the host's own lines of waits.
    bool wroteSince(size_t from, const std::string& kind, const std::string& text) const;
    const std::string& runningSceneName() const { return m_sceneName; }
    double lastWriteTime() const { return m_lastWrite; }

    // How a shell call is written (secrets shown by size only).
    static std::string describeCall(const ShellCall& call);
    // A URL without its query.
    static std::string urlWithoutQuery(const std::string& url);

    struct Link;

private:
    // Starts of one cue a few frames apart: the first is written, the rest counted.
    struct Burst {
        std::string cue;
        double first = 0;
        double last = 0;
        int more = 0;
    };
    void emit(const std::string& kind, const std::string& text);
    void closeBursts(double before);  // writes the count of each burst whose last start is before
    void write(const std::string& line);
    void pollEngine();

    std::ostream& m_out;
    std::mutex m_mutex;
    std::vector<std::pair<std::string, std::string>> m_pending;
    bool m_attached = false;
    std::shared_ptr<Link> m_link;
    const void* m_scene = nullptr;
    std::string m_sceneName;
    size_t m_messageBoxes = 0;
    std::string m_lastLine;  // without the time
    std::function<void(const std::string&, const std::string&)> m_listener;
    std::vector<std::string> m_written;
    double m_lastWrite = 0;
    int m_repeats = 0;
    std::vector<Burst> m_bursts;
};

} // namespace shell
