#pragma once
// The native face of the shell's socket.io client (PvpUtil): connect, send, emit and close go
// to the shell; its open, message, event-message, close and error callbacks come back to the
// one delegate. The shell calls back on its socket thread; each entry point copies what it got
// into an event for the main thread, where the delegate is called in arrival order.

#include <cstddef>
#include <string>

class SocketIO {
public:
    enum ErrorCode : int {
        kErrorShell = 2,  // the shell reported an error
    };

    // The event being delivered; its texts live only while the delegate runs.
    struct Data {
        const char* bytes = nullptr;
        size_t len = 0;
        bool isBinary = false;
        const char* event = nullptr;
        size_t eventLen = 0;
        bool isEvent = false;
        int reserved = 2;
    };

    class Delegate {
    public:
        virtual ~Delegate() = default;
        virtual void onOpen() = 0;
        virtual void onMessage(const Data& data) = 0;
        virtual void onClose() = 0;
        virtual void onError(const ErrorCode& error) = 0;
    };

    static SocketIO* sharedManager();

    void setDelegate(Delegate* delegate) { m_delegate = delegate; }
    Delegate* getDelegate() const { return m_delegate; }

    void initWithHost(const char* host, const char* port);
    void close();
    // True only when the shell sent it.
    bool send(const char* text);
    bool emit(const char* event, const char* text);

    // The shell's callbacks, on the main thread.
    void onOpen();
    void onMessage(const std::string& text);
    void onEventMessage(const std::string& event, const std::string& text);
    void onClose();
    void onError();

    // The PvpUtil entry points (socket thread): each queues its event for the main thread.
    static void registerEntryPoints();

private:
    SocketIO() = default;

    Delegate* m_delegate = nullptr;
    Data m_data;
};
