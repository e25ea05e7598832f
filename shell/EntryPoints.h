#pragma once
// The library's native entry points as the shell calls them. On the phone they are the
// exported Java_... functions; here the library registers the plain functions those wrap,
// one slot per entry point, named after the Java class and method:
//
//     shell::EntryPoints::set(&shell::EntryPointTable::MornetMobile_goNextScene, goNextScene);
//
// The shell stand-ins call the SDK, store, mail-composer, lock-screen and app-finish entry
// points on the main thread (they queue their own events there first); the socket.io
// entry points are called on the shell's socket thread. An empty slot is skipped and logged.

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

#include "engine/base/CCMainThreadQueue.h"

namespace shell {

struct EntryPointTable {
    // Makes the library's application object, as the platform glue does when the renderer
    // starts; the host calls it once before launching.
    std::function<void()> createApplication;
    // The headless host's quest start (--quest): the library starts the quest the saved quest
    // selection names and opens its map.
    std::function<void()> startQuest;
    // The headless host's PvP code entry (script "pvp recruit" / "pvp join"): the real-time
    // battle menu on screen opens its own rules dialog (host) or code-input dialog (joiner).
    // False when no such menu is on screen or the dialog did not open.
    std::function<bool(bool host)> pvpCodeEntry;
    // The headless host's scene opening (script "open FILE"): the scene manager opens that scene
    // file of the pack (a name such as "CCBSceneWarrior.ccbi"), as a scene's leaving does. False
    // when the pack holds no such scene file.
    std::function<bool(const std::string& file)> openScene;
    // The headless host's check of the save against the local server's state: one JSON object
    // with the client's save tree ("save"), its live stamina ("stamina"), its user id as its
    // requests name it ("usrId"), the game server's base URL ("server") and, once a league reply
    // has filled it, the league record ("pvp": "rating", "win", "lose", "tickets"); "" before the
    // first load.
    std::function<std::string()> saveState;
    // The headless host's check for open dialogs (script "check dialogs"): the title of each
    // dialog open on the running scene, one a line; "" when none is open.
    std::function<std::string()> openDialogs;

    // Prefix Java_com_veltrix_Android_1torvamax_
    std::function<void(bool musicActive)> KeyGuardManageUtil_musicResume;
    std::function<void(int64_t delegater, const std::string& text)> MyNativeListener_pressedSend;
    std::function<void(int64_t delegater)> MyNativeListener_pressedCancel;
    std::function<std::string()> AppBillingUtil_getNativeUserId;
    std::function<std::string()> AppBillingUtil_getNativeAdvertising;
    std::function<void(int code)> AppBillingUtil_nativeStoreCallback;
    std::function<void()> Quorvath_nativeFinish;
    // The text lives only until the entry point returns.
    std::function<void()> PvpUtil_SocketIOonOpen;
    std::function<void(const std::string& text)> PvpUtil_SocketIOonMessage;
    std::function<void(const std::string& event, const std::string& text)> PvpUtil_SocketIOonEventMessage;
    std::function<void()> PvpUtil_SocketIOonClose;
    std::function<void()> PvpUtil_SocketIOonError;

    // Prefix Java_com_mornet_pdkt_jni_
    std::function<void()> MornetMobile_goNextScene;
    std::function<void()> MornetMobile_setLoginButtonsTouchEnabled;
    std::function<void(const std::string& token, int platform)> MornetMobile_saveLoginData;
    std::function<void(int gems)> MornetMobile_onPayFinished;
    std::function<void()> MornetMobile_onPayFail;
};

namespace detail {
template <class T> struct Same { using type = T; };
std::mutex& entryPointMutex();
EntryPointTable& entryPointTable();
void logMissingEntryPoint(const char* name);
} // namespace detail

class EntryPoints {
public:
    template <class Fn> using Slot = Fn EntryPointTable::*;

    // Registers one entry point; an empty function removes it.
    template <class Fn> static void set(Slot<Fn> slot, typename detail::Same<Fn>::type fn)
    {
        std::lock_guard<std::mutex> lock(detail::entryPointMutex());
        detail::entryPointTable().*slot = std::move(fn);
    }

    template <class Fn> static Fn get(Slot<Fn> slot)
    {
        std::lock_guard<std::mutex> lock(detail::entryPointMutex());
        return detail::entryPointTable().*slot;
    }

    // Calls the entry point now, on this thread; an empty slot is logged and skipped.
    // Returns the entry point's result ("" for an empty slot that returns text).
    template <class R, class... Params, class... Args>
    static R call(Slot<std::function<R(Params...)>> slot, const char* name, Args&&... args)
    {
        auto fn = get(slot);
        if (!fn) {
            detail::logMissingEntryPoint(name);
            return R();
        }
        return fn(std::forward<Args>(args)...);
    }

    // Hands the call to the main thread: it runs at the start of the next director tick.
    // The slot is read when the call runs.
    template <class... Params, class... Args>
    static void post(Slot<std::function<void(Params...)>> slot, const char* name, Args... args)
    {
        engine::MainThreadQueue::post([slot, name, args...]() { call(slot, name, args...); });
    }

    // Empties every slot.
    static void clear();
};

} // namespace shell
