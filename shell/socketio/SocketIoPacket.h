#pragma once
// What one received Engine.IO packet (with the socket.io packet inside it) asks of the
// client, read without touching the connection, so that every frame from the network goes
// through one function a test can call.

#include <chrono>
#include <string>

namespace shell {

// The server's ping interval and time-out are each held to this range before use.
constexpr long long kPingMinMs = 1000;
constexpr long long kPingMaxMs = 300000;
// Interval plus time-out when the open packet gives none (socket.io's defaults).
constexpr std::chrono::milliseconds kDefaultPingWindow{25000 + 20000};

struct SocketIoPacket {
    enum class Type {
        Ignored,       // empty, another namespace, pong, upgrade, noop, acknowledgement, binary
        Open,          // Engine.IO open: pingWindow holds the session's timing
        Close,         // Engine.IO close
        Ping,          // answer with a pong
        Connected,     // socket.io connect of the default namespace
        Disconnected,  // socket.io disconnect
        Event,         // event and text hold its name and first argument
        Refused,       // socket.io connect error: text holds the server's data
    };
    Type type = Type::Ignored;
    std::chrono::milliseconds pingWindow = kDefaultPingWindow;
    std::string event;
    // An event's first argument: a string as is, any other value as its compact JSON text.
    std::string text;
};

SocketIoPacket parseSocketIoPacket(const std::string& packet);

} // namespace shell
