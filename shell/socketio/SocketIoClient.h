#pragma once
// A socket.io client (Engine.IO 4 over WebSocket, default namespace) with its own network
// thread, on which every callback runs. A connection reports exactly one of close or error
// at its end: error when it fails before it is open (refused, handshake, refused by the
// server) or breaks (transport error, ping time-out); close when the server or we end it
// after it opened. A connection that we close before it opened reports nothing.
//
// Event payloads: a text that is a JSON object or array is sent as that JSON value, any
// other text as a JSON string; a received string argument is handed over as is, any other
// value as its compact JSON text.

#include <functional>
#include <memory>
#include <string>

namespace shell {

class SocketIoClient {
public:
    struct Callbacks {
        std::function<void()> onOpen;
        std::function<void(const std::string& event, const std::string& text)> onEvent;
        std::function<void()> onClose;
        std::function<void(const std::string& reason)> onError;
    };

    explicit SocketIoClient(Callbacks callbacks);
    ~SocketIoClient();  // closes and waits for the network thread
    SocketIoClient(const SocketIoClient&) = delete;
    SocketIoClient& operator=(const SocketIoClient&) = delete;

    // Starts connecting (once per client).
    void connect(const std::string& host, const std::string& port);
    // Queues an event; false unless the connection is open.
    bool emit(const std::string& event, const std::string& text);
    void close();
    bool isOpen() const;

    // The Engine.IO frame of an event, as emit sends it ("42[...]").
    static std::string eventFrame(const std::string& event, const std::string& text);

private:
    struct Impl;
    std::shared_ptr<Impl> m_impl;
};

} // namespace shell
