#include "data/SocketIO.h"

#include "engine/base/CCMainThreadQueue.h"
#include "platform/android/JavaShell.h"
#include "shell/EntryPoints.h"


namespace {

const char* const kPvp = "PvpUtil";

// The shell's socket callbacks exist from the moment the library is loaded.
const bool s_registered = (SocketIO::registerEntryPoints(), true);

bool shellSent(const char* method, const char* signature, const shell::JArgs& args)
{
    return shell::ShellBridge::callStatic(kPvp, method, signature, args).asBool();
}

} // namespace

SocketIO* SocketIO::sharedManager()
{
    static SocketIO instance;
    return &instance;
}

void SocketIO::initWithHost(const char* host, const char* port)
{
    JavaShell::callVoid(kPvp, "SocketIOConnect", "(Ljava/lang/String;Ljava/lang/String;)V",
                        {JavaShell::text(host), JavaShell::text(port)});
}

void SocketIO::close()
{
    JavaShell::callVoid(kPvp, "SocketIOClose");
}

bool SocketIO::send(const char* text)
{
    return shellSent("SocketIOsend", "(Ljava/lang/String;)Z", {JavaShell::text(text)});
}

bool SocketIO::emit(const char* event, const char* text)
{
    return shellSent("SocketIOemit", "(Ljava/lang/String;Ljava/lang/String;)Z",
                     {JavaShell::text(event), JavaShell::text(text)});
}

void SocketIO::onOpen()
{
    if (m_delegate) {
        m_delegate->onOpen();
    }
}

void SocketIO::onMessage(const std::string& text)
{
    m_data = Data();
    m_data.bytes = text.c_str();
    m_data.len = text.size();
    if (m_delegate) {
        m_delegate->onMessage(m_data);
    }
    m_data = Data();
}

void SocketIO::onEventMessage(const std::string& event, const std::string& text)
{
    m_data = Data();
    m_data.bytes = text.c_str();
    m_data.len = text.size();
    m_data.event = event.c_str();
    m_data.eventLen = event.size();
    m_data.isEvent = true;
    if (m_delegate) {
        m_delegate->onMessage(m_data);
    }
    m_data = Data();
}

void SocketIO::onClose()
{
    if (m_delegate) {
        m_delegate->onClose();
    }
}

void SocketIO::onError()
{
    if (m_delegate) {
        m_delegate->onError(kErrorShell);
    }
}

void SocketIO::registerEntryPoints()
{
    using engine::MainThreadQueue;
    using shell::EntryPointTable;
    using shell::EntryPoints;
    EntryPoints::set(&EntryPointTable::PvpUtil_SocketIOonOpen,
                     [] { MainThreadQueue::post([] { sharedManager()->onOpen(); }); });
    EntryPoints::set(&EntryPointTable::PvpUtil_SocketIOonMessage, [](const std::string& text) {
        MainThreadQueue::post([text] { sharedManager()->onMessage(text); });
    });
    EntryPoints::set(&EntryPointTable::PvpUtil_SocketIOonEventMessage,
                     [](const std::string& event, const std::string& text) {
                         MainThreadQueue::post([event, text] { sharedManager()->onEventMessage(event, text); });
                     });
    EntryPoints::set(&EntryPointTable::PvpUtil_SocketIOonClose,
                     [] { MainThreadQueue::post([] { sharedManager()->onClose(); }); });
    EntryPoints::set(&EntryPointTable::PvpUtil_SocketIOonError,
                     [] { MainThreadQueue::post([] { sharedManager()->onError(); }); });
}
