#include "shell/PvpSocket.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "engine/base/CCLog.h"
#include "shell/EntryPoints.h"
#include "shell/FakeMethods.h"
#include "shell/socketio/SocketIoClient.h"

namespace shell {

namespace {

const char* const kPvp = "PvpUtil";

// A thread that runs posted work in order: the shell's socket thread for injected events.
class ShellThread {
public:
    ~ShellThread() { stop(); }

    void post(std::function<void()> task)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_thread.joinable()) {
            m_stopping = false;
            m_thread = std::thread([this] { run(); });
        }
        m_tasks.push_back(std::move(task));
        m_changed.notify_all();
    }

    void flush()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [this] { return m_tasks.empty() && !m_busy; });
    }

    void stop()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stopping = true;
            m_changed.notify_all();
        }
        if (m_thread.joinable()) {
            m_thread.join();
        }
    }

private:
    void run()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_changed.wait(lock, [this] { return m_stopping || !m_tasks.empty(); });
            if (m_tasks.empty()) {
                return;
            }
            std::function<void()> task = std::move(m_tasks.front());
            m_tasks.pop_front();
            m_busy = true;
            lock.unlock();
            task();
            lock.lock();
            m_busy = false;
            m_changed.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::function<void()>> m_tasks;
    std::thread m_thread;
    bool m_stopping = false;
    bool m_busy = false;
};

struct PvpState {
    bool online = true;
    std::optional<bool> sendResult;
    std::mutex clientMutex;  // the client is swapped on the connection thread, used on the caller's
    std::unique_ptr<SocketIoClient> client;
    // Between a connect and its open, emits wait here and go out in order on the open, as a
    // socket.io client buffers them; a connection that fails or is closed first drops them.
    bool connecting = false;
    unsigned connection = 0;  // counts connects, so an earlier connection's end leaves a new one's emits
    std::deque<std::pair<std::string, std::string>> early;
    ShellThread socketThread;
    // Connects and closes in the order asked: an old connection's close handshake (up to its
    // time-out when the peer is silent) waits here, never on the caller's thread, and ends
    // before the next connection starts, so its close is reported before the new one opens.
    ShellThread connectionThread;
};

PvpState& pvp()
{
    static PvpState* s = new PvpState();
    return *s;
}

// The socket entry points, called on the calling (socket) thread.
void deliverEvent(const std::string& event, const std::string& text)
{
    // A plain send arrives as the event "message".
    if (event == "message") {
        EntryPoints::call(&EntryPointTable::PvpUtil_SocketIOonMessage, "PvpUtil_SocketIOonMessage", text);
    } else {
        EntryPoints::call(&EntryPointTable::PvpUtil_SocketIOonEventMessage, "PvpUtil_SocketIOonEventMessage", event,
                          text);
    }
}

void deliverOpen() { EntryPoints::call(&EntryPointTable::PvpUtil_SocketIOonOpen, "PvpUtil_SocketIOonOpen"); }
void deliverClose() { EntryPoints::call(&EntryPointTable::PvpUtil_SocketIOonClose, "PvpUtil_SocketIOonClose"); }
void deliverError() { EntryPoints::call(&EntryPointTable::PvpUtil_SocketIOonError, "PvpUtil_SocketIOonError"); }

void endConnecting(unsigned connection, bool send)
{
    PvpState& s = pvp();
    std::lock_guard<std::mutex> lock(s.clientMutex);
    if (connection != s.connection) {
        return;
    }
    for (; send && s.client && !s.early.empty(); s.early.pop_front()) {
        s.client->emit(s.early.front().first, s.early.front().second);
    }
    s.early.clear();
    s.connecting = false;
}

SocketIoClient::Callbacks clientCallbacks(unsigned connection)
{
    SocketIoClient::Callbacks cb;
    cb.onOpen = [connection] {
        endConnecting(connection, true);
        deliverOpen();
    };
    cb.onEvent = deliverEvent;
    cb.onClose = [connection] {
        endConnecting(connection, false);
        deliverClose();
    };
    cb.onError = [connection](const std::string& reason) {
        engine::Log::writef(engine::LogLevel::Info, "PvpUtil", "socket.io error: %s", reason.c_str());
        endConnecting(connection, false);
        deliverError();
    };
    return cb;
}

// Takes the connection out (it is then closed by the caller's destroying it).
std::unique_ptr<SocketIoClient> takeClient()
{
    PvpState& s = pvp();
    std::lock_guard<std::mutex> lock(s.clientMutex);
    return std::move(s.client);
}

void connect(const std::string& host, const std::string& port)
{
    bool online = pvp().online;
    unsigned connection = 0;
    if (online) {
        std::lock_guard<std::mutex> lock(pvp().clientMutex);
        pvp().early.clear();
        pvp().connecting = true;
        connection = ++pvp().connection;
    }
    pvp().connectionThread.post([host, port, online, connection] {
        takeClient().reset();  // an earlier connection ends first
        if (!online) {
            return;
        }
        PvpState& s = pvp();
        std::lock_guard<std::mutex> lock(s.clientMutex);
        s.client = std::make_unique<SocketIoClient>(clientCallbacks(connection));
        s.client->connect(host, port);
    });
}

void close()
{
    {
        std::lock_guard<std::mutex> lock(pvp().clientMutex);
        pvp().early.clear();
        pvp().connecting = false;
    }
    pvp().connectionThread.post([] {
        PvpState& s = pvp();
        std::lock_guard<std::mutex> lock(s.clientMutex);
        if (s.client) {
            s.client->close();
        }
    });
}

bool emit(const std::string& event, const std::string& text)
{
    PvpState& s = pvp();
    std::lock_guard<std::mutex> lock(s.clientMutex);
    if (s.sendResult) {
        if (*s.sendResult && s.client) {
            s.client->emit(event, text);
        }
        return *s.sendResult;
    }
    if (s.online && s.connecting) {
        s.early.emplace_back(event, text);
        return true;
    }
    return s.online ? s.client && s.client->emit(event, text) : true;
}

} // namespace

void PvpSocket::install()
{
    shutdown();
    pvp().online = true;
    pvp().sendResult.reset();
    ShellBridge::registerStatic(kPvp, "SocketIOConnect", "(Ljava/lang/String;Ljava/lang/String;)V",
                                [](const JArgs& a) {
                                    connect(a[0].asString(), a[1].asString());
                                    return JValue::none();
                                });
    ShellBridge::registerStatic(kPvp, "SocketIOClose", "()V", [](const JArgs&) {
        close();
        return JValue::none();
    });
    ShellBridge::registerStatic(kPvp, "SocketIOsend", "(Ljava/lang/String;)Z",
                                [](const JArgs& a) { return JValue::ofBool(emit("message", a[0].asString())); });
    ShellBridge::registerStatic(kPvp, "SocketIOemit", "(Ljava/lang/String;Ljava/lang/String;)Z", [](const JArgs& a) {
        return JValue::ofBool(emit(a[0].asString(), a[1].asString()));
    });
}

void PvpSocket::setOnline(bool online) { pvp().online = online; }
void PvpSocket::setSendResult(bool result) { pvp().sendResult = result; }
void PvpSocket::clearSendResult() { pvp().sendResult.reset(); }

void PvpSocket::injectOpen() { pvp().socketThread.post(deliverOpen); }
void PvpSocket::injectClose() { pvp().socketThread.post(deliverClose); }
void PvpSocket::injectError() { pvp().socketThread.post(deliverError); }

void PvpSocket::injectMessage(const std::string& text)
{
    pvp().socketThread.post([text] {
        EntryPoints::call(&EntryPointTable::PvpUtil_SocketIOonMessage, "PvpUtil_SocketIOonMessage", text);
    });
}

void PvpSocket::injectEventMessage(const std::string& event, const std::string& text)
{
    pvp().socketThread.post([event, text] {
        EntryPoints::call(&EntryPointTable::PvpUtil_SocketIOonEventMessage, "PvpUtil_SocketIOonEventMessage", event,
                          text);
    });
}

void PvpSocket::flush() { pvp().socketThread.flush(); }

bool PvpSocket::isOpen()
{
    PvpState& s = pvp();
    std::lock_guard<std::mutex> lock(s.clientMutex);
    return s.client && s.client->isOpen();
}

bool PvpSocket::isLive()
{
    PvpState& s = pvp();
    std::lock_guard<std::mutex> lock(s.clientMutex);
    return s.online && (s.connecting || (s.client && s.client->isOpen()));
}

void PvpSocket::shutdown()
{
    pvp().connectionThread.stop();
    takeClient().reset();
    pvp().socketThread.stop();
}

} // namespace shell
