#include "shell/socketio/SocketIoClient.h"

#include <picojson.h>

#include <atomic>
#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <deque>
#include <thread>

#include "engine/support/JsonParse.h"
#include "shell/socketio/SocketIoPacket.h"

namespace shell {

namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace net = boost::asio;
using tcp = net::ip::tcp;

namespace {
const std::chrono::seconds kConnectTimeout(10);
const std::chrono::seconds kOpenTimeout(10);   // from the WebSocket handshake to the open packets
const std::chrono::seconds kCloseTimeout(2);   // for our closing handshake

bool isJsonContainer(const std::string& text)
{
    picojson::value v;
    return engine::parseJson(text, v) && (v.is<picojson::object>() || v.is<picojson::array>());
}
} // namespace

// Everything below runs on the network thread, except connect, emit and close, which post
// their work to it.
struct SocketIoClient::Impl : std::enable_shared_from_this<SocketIoClient::Impl> {
    explicit Impl(Callbacks cb) : callbacks(std::move(cb)) {}

    Callbacks callbacks;
    net::io_context ioc;
    tcp::resolver resolver{ioc};
    websocket::stream<beast::tcp_stream> ws{ioc};
    beast::flat_buffer buffer;
    net::steady_timer watchdog{ioc};
    std::deque<std::string> outbox;
    std::string host;
    std::string port;
    std::thread thread;
    std::atomic<bool> open{false};
    bool started = false;     // connect was called (owner's thread)
    bool wsReady = false;     // WebSocket handshake done
    bool opened = false;      // socket.io connected: onOpen was reported
    bool closing = false;     // we asked for the close
    bool writing = false;
    bool finished = false;    // close or error was reported
    std::chrono::milliseconds pingWindow = kDefaultPingWindow;

    void start()
    {
        auto self = shared_from_this();
        armWatchdog(kConnectTimeout, "connect time-out");
        resolver.async_resolve(host, port, [self](beast::error_code ec, tcp::resolver::results_type results) {
            if (ec) {
                return self->fail("resolve: " + ec.message());
            }
            beast::get_lowest_layer(self->ws).async_connect(
                results, [self](beast::error_code ec2, const tcp::endpoint&) { self->onConnected(ec2); });
        });
    }

    void onConnected(beast::error_code ec)
    {
        if (ec) {
            return fail("connect: " + ec.message());
        }
        auto self = shared_from_this();
        ws.async_handshake(host + ":" + port, "/socket.io/?EIO=4&transport=websocket", [self](beast::error_code ec2) {
            if (ec2) {
                return self->fail("handshake: " + ec2.message());
            }
            self->wsReady = true;
            self->armWatchdog(kOpenTimeout, "no open packet");
            self->ws.text(true);
            self->read();
            self->flush();
        });
    }

    void read()
    {
        auto self = shared_from_this();
        ws.async_read(buffer, [self](beast::error_code ec, std::size_t) {
            if (ec) {
                bool ended = ec == websocket::error::closed || ec == net::error::eof;
                return ended || self->closing ? self->finish(false, "") : self->fail("read: " + ec.message());
            }
            std::string packet = beast::buffers_to_string(self->buffer.data());
            self->buffer.consume(self->buffer.size());
            self->onPacket(packet);
            if (!self->finished) {
                self->read();
            }
        });
    }

    void onPacket(const std::string& p)
    {
        SocketIoPacket packet = parseSocketIoPacket(p);
        using Type = SocketIoPacket::Type;
        switch (packet.type) {
        case Type::Open:  // the session's ping timing, then connect the default namespace
            pingWindow = packet.pingWindow;
            send("40");
            break;
        case Type::Close:
        case Type::Disconnected: finish(false, ""); break;
        case Type::Ping:
            send("3");
            if (opened) {
                armWatchdog(pingWindow, "ping time-out");
            }
            break;
        case Type::Connected:
            if (!opened) {
                opened = true;
                open = true;
                armWatchdog(pingWindow, "ping time-out");
                if (callbacks.onOpen) callbacks.onOpen();
            }
            break;
        case Type::Event:
            if (callbacks.onEvent) callbacks.onEvent(packet.event, packet.text);
            break;
        case Type::Refused: fail("refused by the server: " + packet.text); break;
        case Type::Ignored: break;
        }
    }

    void send(std::string frame)
    {
        if (finished) {
            return;
        }
        outbox.push_back(std::move(frame));
        flush();
    }

    void flush()
    {
        if (writing || !wsReady || finished) {
            return;
        }
        if (outbox.empty()) {
            if (closing) {
                closeHandshake();
            }
            return;
        }
        writing = true;
        auto self = shared_from_this();
        ws.async_write(net::buffer(outbox.front()), [self](beast::error_code ec, std::size_t) {
            self->writing = false;
            if (ec) {
                return self->closing ? self->finish(false, "") : self->fail("write: " + ec.message());
            }
            self->outbox.pop_front();
            self->flush();
        });
    }

    void requestClose()
    {
        if (finished || closing) {
            return;
        }
        closing = true;
        open = false;
        if (!wsReady) {  // still connecting: drop it
            finish(false, "");
            return;
        }
        outbox.push_back("41");
        armWatchdog(kCloseTimeout, "");
        flush();
    }

    void closeHandshake()
    {
        auto self = shared_from_this();
        writing = true;  // nothing may be written after the close frame
        ws.async_close(websocket::close_code::normal, [self](beast::error_code) { self->finish(false, ""); });
    }

    void armWatchdog(std::chrono::steady_clock::duration d, const std::string& reason)
    {
        watchdog.expires_after(d);
        auto self = shared_from_this();
        watchdog.async_wait([self, reason](beast::error_code ec) {
            if (ec || self->finished) {
                return;
            }
            return self->closing ? self->finish(false, "") : self->fail(reason);
        });
    }

    void fail(const std::string& reason) { finish(true, reason); }

    // Ends the connection and reports it once.
    void finish(bool error, const std::string& reason)
    {
        if (finished) {
            return;
        }
        finished = true;
        open = false;
        watchdog.cancel();
        resolver.cancel();
        beast::error_code ignored;
        beast::get_lowest_layer(ws).socket().close(ignored);
        if (closing && !opened) {
            return;
        }
        if (error) {
            if (callbacks.onError) callbacks.onError(reason);
        } else if (opened || closing) {
            if (callbacks.onClose) callbacks.onClose();
        } else if (callbacks.onError) {  // the server hung up before the connection opened
            callbacks.onError("closed before open");
        }
    }
};

SocketIoClient::SocketIoClient(Callbacks callbacks) : m_impl(std::make_shared<Impl>(std::move(callbacks))) {}

SocketIoClient::~SocketIoClient()
{
    close();
    if (!m_impl->thread.joinable()) {
        return;
    }
    // Destroyed from one of its own callbacks: the thread ends by itself once closed.
    if (m_impl->thread.get_id() == std::this_thread::get_id()) {
        m_impl->thread.detach();
    } else {
        m_impl->thread.join();
    }
}

void SocketIoClient::connect(const std::string& host, const std::string& port)
{
    if (m_impl->started) {
        return;
    }
    m_impl->started = true;
    m_impl->host = host;
    m_impl->port = port;
    std::weak_ptr<Impl> weak = m_impl;
    net::post(m_impl->ioc, [weak] {
        if (auto impl = weak.lock()) impl->start();
    });
    auto impl = m_impl;
    m_impl->thread = std::thread([impl] { impl->ioc.run(); });
}

bool SocketIoClient::emit(const std::string& event, const std::string& text)
{
    if (!m_impl->open) {
        return false;
    }
    std::weak_ptr<Impl> weak = m_impl;
    std::string frame = eventFrame(event, text);
    net::post(m_impl->ioc, [weak, frame] {
        if (auto impl = weak.lock()) impl->send(frame);
    });
    return true;
}

void SocketIoClient::close()
{
    if (!m_impl->started) {
        return;
    }
    // Posted work holds the client weakly: a handler left queued after the thread ended
    // must not keep it alive.
    std::weak_ptr<Impl> weak = m_impl;
    net::post(m_impl->ioc, [weak] {
        if (auto impl = weak.lock()) impl->requestClose();
    });
}

bool SocketIoClient::isOpen() const
{
    return m_impl->open;
}

std::string SocketIoClient::eventFrame(const std::string& event, const std::string& text)
{
    std::string payload = isJsonContainer(text) ? text : picojson::value(text).serialize();
    return "42[" + picojson::value(event).serialize() + "," + payload + "]";
}

} // namespace shell
