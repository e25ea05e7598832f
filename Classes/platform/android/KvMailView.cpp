#include "platform/android/KvMailView.h"

#include <map>

#include "engine/base/CCLog.h"
#include "platform/android/JavaShell.h"
#include "platform/android/KvMailViewDelegater.h"
#include "shell/EntryPoints.h"

using shell::JValue;

namespace {

const char* const kTag = "KvMailView_objc";

struct Registry {
    KvMailViewDelegater* current = nullptr;  // set with setDelegater
    std::map<int64_t, KvMailViewDelegater*> handles;
    int64_t next = 1;
};

Registry& registry()
{
    static Registry* r = new Registry();  // reachable from delegaters destroyed at exit
    return *r;
}

// The composer's buttons exist from the moment the library is loaded.
const bool s_registered = (KvMailView::registerEntryPoints(), true);

} // namespace

KvMailView* KvMailView::sharedMailView()
{
    static KvMailView* view = new KvMailView();  // kept for the process
    return view;
}

void KvMailView::setDelegater(KvMailViewDelegater* delegater)
{
    registry().current = delegater;
}

int64_t KvMailView::handleOf(KvMailViewDelegater* delegater)
{
    if (!delegater) {
        return 0;
    }
    Registry& r = registry();
    for (const auto& entry : r.handles) {
        if (entry.second == delegater) {
            return entry.first;
        }
    }
    int64_t handle = r.next++;
    r.handles[handle] = delegater;
    return handle;
}

void KvMailView::unregisterDelegater(KvMailViewDelegater* delegater)
{
    Registry& r = registry();
    if (r.current == delegater) {
        r.current = nullptr;
    }
    for (auto it = r.handles.begin(); it != r.handles.end();) {
        it = it->second == delegater ? r.handles.erase(it) : std::next(it);
    }
}

KvMailViewDelegater* KvMailView::delegaterFor(int64_t handle)
{
    auto& handles = registry().handles;
    auto it = handles.find(handle);
    if (it == handles.end()) {
        engine::Log::writef(engine::LogLevel::Warn, kTag, "composer button for no delegater dropped");
        return nullptr;
    }
    return it->second;
}

void KvMailView::open(const char* text)
{
    engine::Log::writef(engine::LogLevel::Debug, kTag, "%s", "mailOpen for Android");
    shell::JObject self = JavaShell::callObject("MailView", "getJavaActivity");
    if (self) {
        shell::ShellBridge::callInstance(self, "MailView", "mailOpen", "(Ljava/lang/String;J)V",
                                         {JavaShell::text(text), JValue::ofLong(handleOf(registry().current))});
    }
    m_open = true;
}

void KvMailView::pressedSend(int64_t handle, const std::string& text)
{
    if (KvMailViewDelegater* d = delegaterFor(handle)) {
        d->mailViewPressedSend(text);
    }
}

void KvMailView::pressedCancel(int64_t handle)
{
    engine::Log::writef(engine::LogLevel::Debug, kTag, "%s", "pressedCancel");
    if (KvMailViewDelegater* d = delegaterFor(handle)) {
        d->mailViewPressedCancel();
    }
}

void KvMailView::registerEntryPoints()
{
    using shell::EntryPointTable;
    shell::EntryPoints::set(&EntryPointTable::MyNativeListener_pressedSend, pressedSend);
    shell::EntryPoints::set(&EntryPointTable::MyNativeListener_pressedCancel, pressedCancel);
}
