#pragma once
// The shell's mail composer (MailView). open hands the shell the composer's first text and a
// handle of the registered delegater; the composer's send and cancel buttons come back with
// that handle to the delegater it stood for at open time. Handles of delegaters that went
// away, and unknown ones, reach no one. Main thread only.

#include <cstdint>
#include <string>

#include "engine/base/CCObject.h"

class KvMailViewDelegater;

class KvMailView : public engine::CCObject {
public:
    static KvMailView* sharedMailView();

    // The delegater for composers opened from now on, shared by every mail view.
    void setDelegater(KvMailViewDelegater* delegater);
    void open(const char* text);
    void close() { m_open = false; }
    bool isOpen() const { return m_open; }

    // The composer's buttons (the MyNativeListener entry points).
    static void pressedSend(int64_t handle, const std::string& text);
    static void pressedCancel(int64_t handle);
    static void registerEntryPoints();

    // The handle the shell gets for the delegater (a new one the first time); 0 for none.
    static int64_t handleOf(KvMailViewDelegater* delegater);
    static void unregisterDelegater(KvMailViewDelegater* delegater);

private:
    static KvMailViewDelegater* delegaterFor(int64_t handle);

    bool m_open = false;
};
