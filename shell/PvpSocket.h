#pragma once
// Stand-in for the shell's socket.io bridge (PvpUtil). Online, connect opens a real
// socket.io connection whose network thread calls the library's socket entry points, as
// the phone's shell does; connect and close run in order on the stand-in's connection
// thread, so a replaced connection's close handshake never holds up the caller. Offline
// (tests), nothing goes to the network: connect, close and every sent text are recorded,
// and tests inject the events, which the stand-in's own socket thread delivers to the
// entry points in order.

#include <string>

namespace shell {

class PvpSocket {
public:
    static void install();  // registers PvpUtil, online, no forced result; closes any connection
    static void setOnline(bool online);
    // Forces the result of send and emit (false: nothing is sent); cleared by clearSendResult.
    static void setSendResult(bool result);
    static void clearSendResult();

    // Events delivered on the stand-in's socket thread (offline or online).
    static void injectOpen();
    static void injectMessage(const std::string& text);
    static void injectEventMessage(const std::string& event, const std::string& text);
    static void injectClose();
    static void injectError();
    // Waits until the injected events were handed to the entry points.
    static void flush();

    static bool isOpen();  // online: the connection is open
    static bool isLive();  // online: a connection is being made or is open
    // Closes the connection and stops the stand-in's threads (the host calls it at exit).
    static void shutdown();
};

} // namespace shell
