#include <gtest/gtest.h>

#include <thread>

#include "shell/DeviceServices.h"
#include "shell/EntryPoints.h"
#include "shell/FakeMethods.h"
#include "shell/PublisherSdk.h"
#include "shell/PvpSocket.h"
#include "shell/StoreBilling.h"
#include "shell/WebMailViews.h"
#include "support/ScopedShell.h"
#include "support/TestHost.h"
#include "support/TestLog.h"

using namespace shell;

namespace {

struct EntryPointsTest : ::testing::Test {
    testing_support::TestHost host;
    testing_support::ScopedShell shellStandIns;
    testing_support::ScopedLogCapture log;
    std::vector<std::string> received;
    std::vector<std::thread::id> threads;

    void SetUp() override { EntryPoints::clear(); }
    void TearDown() override { EntryPoints::clear(); }

    void note(const std::string& what)
    {
        received.push_back(what);
        threads.push_back(std::this_thread::get_id());
    }

    void registerAll()
    {
        using T = EntryPointTable;
        EntryPoints::set(&T::KeyGuardManageUtil_musicResume, [this](bool on) { note("musicResume " + std::to_string(on)); });
        EntryPoints::set(&T::MyNativeListener_pressedSend, [this](int64_t d, const std::string& text) {
            note("pressedSend " + std::to_string(d) + " " + text);
        });
        EntryPoints::set(&T::MyNativeListener_pressedCancel,
                         [this](int64_t d) { note("pressedCancel " + std::to_string(d)); });
        EntryPoints::set(&T::AppBillingUtil_nativeStoreCallback,
                         [this](int code) { note("storeCallback " + std::to_string(code)); });
        EntryPoints::set(&T::Quorvath_nativeFinish, [this] { note("nativeFinish"); });
        EntryPoints::set(&T::MornetMobile_goNextScene, [this] { note("goNextScene"); });
        EntryPoints::set(&T::MornetMobile_setLoginButtonsTouchEnabled, [this] { note("loginFailed"); });
        EntryPoints::set(&T::MornetMobile_saveLoginData, [this](const std::string& token, int platform) {
            note("saveLoginData " + token + " " + std::to_string(platform));
        });
        EntryPoints::set(&T::MornetMobile_onPayFinished, [this](int gems) { note("payFinished " + std::to_string(gems)); });
        EntryPoints::set(&T::MornetMobile_onPayFail, [this] { note("payFail"); });
    }
};

} // namespace

TEST_F(EntryPointsTest, ShellEventsReachTheLibraryOnTheMainThreadAtTheNextTickInOrder)
{
    registerAll();
    ShellBridge::callInstance(activityObject(), "MailView", "mailOpen", "(Ljava/lang/String;J)V",
                              {JValue::ofString("Hello"), JValue::ofLong(0x1234)});

    // Fired from a shell thread.
    std::thread shellThread([] {
        PublisherSdk::fireSaveLoginData("token-1", 3);
        PublisherSdk::fireGoNextScene();
        PublisherSdk::fireSetLoginButtonsTouchEnabled();
        PublisherSdk::firePayFinished(120);
        PublisherSdk::firePayFail();
        StoreBilling::fireStoreCallback(-1);
        DeviceServices::fireMusicResume(true);
        WebMailViews::firePressedSend("typed text");
        WebMailViews::firePressedCancel();
        DeviceServices::fireNativeFinish();
    });
    shellThread.join();
    EXPECT_TRUE(received.empty());  // nothing runs on the shell's thread or before the tick

    host.tick();
    EXPECT_EQ(received, (std::vector<std::string>{
                            "saveLoginData token-1 3", "goNextScene", "loginFailed", "payFinished 120", "payFail",
                            "storeCallback -1", "musicResume 1", "pressedSend 4660 typed text", "pressedCancel 4660",
                            "nativeFinish"}));
    for (std::thread::id id : threads) {
        EXPECT_EQ(id, std::this_thread::get_id());
    }
}

TEST_F(EntryPointsTest, AnUnregisteredEntryPointIsSkippedAndLogged)
{
    PublisherSdk::firePayFinished(5);
    host.tick();
    EXPECT_TRUE(log.contains("entry point MornetMobile_onPayFinished is not registered", engine::LogLevel::Warn));
    EXPECT_EQ(StoreBilling::readNativeUserId(), "");

    EntryPoints::set(&EntryPointTable::AppBillingUtil_getNativeUserId, [] { return std::string("uuid-1"); });
    EntryPoints::set(&EntryPointTable::AppBillingUtil_getNativeAdvertising, [] { return std::string("KEY"); });
    EXPECT_EQ(StoreBilling::readNativeUserId(), "uuid-1");
    EXPECT_EQ(StoreBilling::readNativeAdvertising(), "KEY");
}

TEST_F(EntryPointsTest, InjectedSocketEventsArriveOnTheShellSocketThreadInOrder)
{
    PvpSocket::setOnline(false);
    using T = EntryPointTable;
    EntryPoints::set(&T::PvpUtil_SocketIOonOpen, [this] { note("open"); });
    EntryPoints::set(&T::PvpUtil_SocketIOonMessage, [this](const std::string& text) { note("message " + text); });
    EntryPoints::set(&T::PvpUtil_SocketIOonEventMessage,
                     [this](const std::string& e, const std::string& text) { note("event " + e + " " + text); });
    EntryPoints::set(&T::PvpUtil_SocketIOonClose, [this] { note("close"); });
    EntryPoints::set(&T::PvpUtil_SocketIOonError, [this] { note("error"); });

    PvpSocket::injectOpen();
    PvpSocket::injectMessage("{\"uri\":\"battleready\"}");
    PvpSocket::injectEventMessage("notice", "x");
    PvpSocket::injectError();
    PvpSocket::injectClose();
    PvpSocket::flush();

    EXPECT_EQ(received, (std::vector<std::string>{"open", "message {\"uri\":\"battleready\"}", "event notice x",
                                                  "error", "close"}));
    for (std::thread::id id : threads) {
        EXPECT_NE(id, std::this_thread::get_id());
    }
}
