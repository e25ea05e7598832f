#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/android/Achievement.h"
#include "platform/android/ActivityIndicator.h"
#include "platform/android/BrowserLauncher.h"
#include "platform/android/KeyGuardManager.h"
#include "platform/android/KvCommon_objc.h"
#include "platform/android/MusicManager.h"
#include "platform/android/NativeCooperarion.h"
#include "platform/android/Resource.h"
#include "shell/DeviceServices.h"
#include "shell/ShellBridge.h"
#include "support/ScopedShell.h"
#include "support/TestHost.h"
#include "support/TestLog.h"

namespace {

using shell::ShellBridge;
using testing_support::ScopedLogCapture;
using testing_support::ScopedShell;
using testing_support::TestHost;

// One bridge call with a result read as text ("" / "0" / "false" / "null" when the shell
// lacks the method), and the shell method it reaches.
struct BridgeCase {
    const char* name;
    std::function<std::string()> call;
    const char* className;
    const char* method;
    const char* signature;
};

std::string flag(bool b) { return b ? "true" : "false"; }

std::string aes(int mode, bool userId)
{
    const unsigned char data[16] = {};
    unsigned len = 7;
    auto fn = userId ? KvCommon_objc::AES128Cryption_Userid : KvCommon_objc::AES128Cryption;
    auto out = fn(mode, data, 16, "0123456789abcdef", "fedcba9876543210", &len);
    return out ? "bytes[" + std::to_string(len) + "]" : "null, len " + std::to_string(len);
}

const char* const kCrypt = "(I[BLjava/lang/String;Ljava/lang/String;)[B";

std::vector<BridgeCase> bridgeCases()
{
    return {
        {"generateUUID", [] { return KvCommon_objc::generateUUID(); }, "UUIDUtil", "generateUUID", "()Ljava/lang/String;"},
        {"getVersionString", [] { return KvCommon_objc::getVersionString(); }, "BuildInfo", "getVersionName", "()Ljava/lang/String;"},
        {"getOSVersionString", [] { return KvCommon_objc::getOSVersionString(); }, "BuildInfo", "getOSVersion", "()Ljava/lang/String;"},
        {"getDeviceString", [] { return KvCommon_objc::getDeviceString(); }, "BuildInfo", "getModelName", "()Ljava/lang/String;"},
        {"getMacAddress", [] { return KvCommon_objc::getMacAddress(); }, "BuildInfo", "getMacAddress", "()Ljava/lang/String;"},
        {"getSensor", [] { return KvCommon_objc::getSensor(); }, "BuildInfo", "getSensor", "()Ljava/lang/String;"},
        {"getFingerprint", [] { return KvCommon_objc::getFingerprint(); }, "BuildInfo", "getFingerprint", "()Ljava/lang/String;"},
        {"getUseragent", [] { return KvCommon_objc::getUseragent(); }, "BuildInfo", "getUseragent", "()Ljava/lang/String;"},
        {"AES128Cryption encrypt", [] { return aes(0, false); }, "Crypt", "crypt", kCrypt},
        {"AES128Cryption_Userid", [] { return aes(0, true); }, "Crypt", "crypt_userid", kCrypt},
        {"mblenWord", [] { return std::to_string(KvCommon_objc::mblenWord("a\xc3\xa9z")); }, "StringUtil", "count", "(Ljava/lang/String;)I"},
        {"mbSubstr", [] { return KvCommon_objc::mbSubstr("a\xc3\xa9z", 1, 2); }, "StringUtil", "subString", "(Ljava/lang/String;II)Ljava/lang/String;"},
        {"confirmFinishApplication", [] { KvCommon_objc::confirmFinishApplication(); return std::string(); }, "Quorvath", "confirmFinishApplication", "()V"},
        {"unlockAchievement", [] { Achievement::unlockAchievement("no_30"); return std::string(); }, "Quorvath", "unlockAchievement", "(Ljava/lang/String;)V"},
        {"showAchievements", [] { Achievement::showAchievements(); return std::string(); }, "Quorvath", "showAchievements", "()V"},
        {"showLeaderboards", [] { Achievement::showLeaderboards(); return std::string(); }, "Quorvath", "showLeaderboards", "()V"},
        {"showHideGoogleButton", [] { Achievement::showHideGoogleButton(true); return std::string(); }, "Quorvath", "showHideGoogleButton", "(Z)V"},
        {"isLogin", [] { return flag(Achievement::isLogin()); }, "Quorvath", "isLogin", "()Z"},
        {"startAnimating", [] { ActivityIndicator::startAnimating(); return std::string(); }, "ProgressDialogUtil", "startAnimating", "()V"},
        {"stopAnimating", [] { ActivityIndicator::stopAnimating(); return std::string(); }, "ProgressDialogUtil", "stopAnimating", "()V"},
        {"isLockScreen", [] { return flag(KeyGuardManager::isLockScreen()); }, "KeyGuardManageUtil", "isLockScreen", "()Z"},
        {"isMusicActive", [] { return flag(MusicManager::isMusicActive()); }, "MusicManager", "isMusicActive", "()Z"},
        {"vibrate", [] { NativeCooperarion::vibrate(); return std::string(); }, "SupportVibrate", "vibrate", "()V"},
        {"CopyClipBord", [] { NativeCooperarion::CopyClipBord("INVITE01"); return std::string(); }, "SupportCopy", "CopyClipBord", "(Ljava/lang/String;)V"},
        {"launchUrl", [] { BrowserLauncher::launchUrl("http://example.com/"); return std::string(); }, "WebViewUtil", "launchUrl", "(Ljava/lang/String;)V"},
        {"URLScheme", [] { return flag(BrowserLauncher::URLScheme("app://", "a b")); }, "WebViewUtil", "urlScheme", "(Ljava/lang/String;Ljava/lang/String;)Z"},
        {"getActivityContext", [] { return std::string(Resource::getActivityContext() ? "object" : "null"); }, "Quorvath", "getActivity", "()Ljava/lang/Object;"},
    };
}

class BridgesTest : public ::testing::Test {
protected:
    TestHost host;
    ScopedShell shell;
};

TEST_F(BridgesTest, EachBridgeReachesItsShellMethodWithItsSignature)
{
    shell::DeviceServices::state().lockScreen = true;
    shell::DeviceServices::state().musicActive = true;
    shell::DeviceServices::state().achievementsLogin = true;
    shell::DeviceServices::state().urlSchemeOpens = true;
    const std::vector<std::string> expected = {
        "00000000-0000-4000-8000-000000000001", "1.0.0", "4.4.2", "HOST-01", "02:00:00:00:00:00", "accelerometer",
        shell::DeviceServices::state().fingerprint, shell::DeviceServices::state().useragent, "bytes[32]", "bytes[32]",
        "3", "\xc3\xa9z", "", "", "", "", "", "true", "", "", "true", "true", "", "", "", "true", "object",
    };
    std::vector<BridgeCase> cases = bridgeCases();
    ASSERT_EQ(cases.size(), expected.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        ShellBridge::clearCalls();
        EXPECT_EQ(cases[i].call(), expected[i]) << cases[i].name;
        std::vector<shell::ShellCall> calls = ShellBridge::callsTo(cases[i].className, cases[i].method);
        ASSERT_EQ(calls.size(), 1u) << cases[i].name;
        EXPECT_TRUE(calls[0].found) << cases[i].name;
        EXPECT_EQ(calls[0].signature, cases[i].signature) << cases[i].name;
    }
}

TEST_F(BridgesTest, AMissingShellMethodGivesEmptyZeroFalseOrNull)
{
    const std::vector<std::string> expected = {
        "", "", "", "", "", "", "", "", "null, len 7", "null, len 7", "0", "", "", "", "", "", "", "false",
        "", "", "false", "false", "", "", "", "false", "null",
    };
    std::vector<BridgeCase> cases = bridgeCases();
    ASSERT_EQ(cases.size(), expected.size());
    // Each case with only its own method gone, then with the whole shell gone.
    for (size_t i = 0; i < cases.size(); ++i) {
        shell::Shell::install();
        ShellBridge::remove(cases[i].className, cases[i].method, cases[i].signature);
        EXPECT_EQ(cases[i].call(), expected[i]) << cases[i].name;
    }
    ShellBridge::clear();
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(cases[i].call(), expected[i]) << cases[i].name << " (no shell)";
    }
}

TEST_F(BridgesTest, ArgumentsReachTheShellAsGiven)
{
    Achievement::unlockAchievement("no_30");
    NativeCooperarion::CopyClipBord("INVITE01");
    EXPECT_EQ(ShellBridge::textsPassedTo("Quorvath", "unlockAchievement"), std::vector<std::string>{"no_30"});
    EXPECT_EQ(ShellBridge::textsPassedTo("SupportCopy", "CopyClipBord"), std::vector<std::string>{"INVITE01"});

    // The scheme and the URL-encoded text go as two texts.
    EXPECT_FALSE(BrowserLauncher::URLScheme("line://msg/text/", "invite code: 12&3"));
    auto calls = ShellBridge::callsTo("WebViewUtil", "urlScheme");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args[0].asString(), "line://msg/text/");
    EXPECT_EQ(calls[0].args[1].asString(), "invite%20code%3A%2012%263");
    EXPECT_FALSE(BrowserLauncher::ableToReviewPage());

    // The shell's cipher round-trips through the bridge; the result carries a NUL after it.
    const std::string plain = "session";
    unsigned len = 0;
    auto cipher = KvCommon_objc::AES128Cryption(0, reinterpret_cast<const unsigned char*>(plain.data()), 7,
                                                "0123456789abcdef", "fedcba9876543210", &len);
    ASSERT_TRUE(cipher);
    unsigned back = 0;
    auto decoded = KvCommon_objc::AES128Cryption(1, cipher.get(), len, "0123456789abcdef", "fedcba9876543210", &back);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(back, 7u);
    EXPECT_STREQ(reinterpret_cast<const char*>(decoded.get()), "session");
    // A wrong key fails the padding check: null, length untouched.
    unsigned untouched = 5;
    EXPECT_FALSE(KvCommon_objc::AES128Cryption(1, cipher.get(), len, "0123456789abcdeX", "fedcba9876543210", &untouched));
    EXPECT_EQ(untouched, 5u);
}

TEST_F(BridgesTest, LockScreenAndFinishLogUnderTheirTags)
{
    ScopedLogCapture log;
    KeyGuardManager::isLockScreen();
    KvCommon_objc::confirmFinishApplication();
    auto entries = engine::Log::entries();
    std::vector<std::string> lines;
    for (const auto& e : entries) {
        if (e.level == engine::LogLevel::Debug) {
            lines.push_back(e.tag + ": " + e.text);
        }
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"KeyGuardManager_objc: isLockScreenJni",
                                               "KeyGuardManager_objc: call isLockScreen",
                                               "KvMailView_objc: confirmFinishApplication",
                                               "KvMailView_objc: call confirmFinishApplication"}));
    // Both are instance methods of the object the getter handed out.
    EXPECT_TRUE(ShellBridge::callsTo("Quorvath", "confirmFinishApplication")[0].instance);

    ShellBridge::clear();
    ScopedLogCapture missing;
    BrowserLauncher::launchUrl("http://example.com/");
    EXPECT_TRUE(missing.contains("Failed to find static method id of launchUrl"));
}

TEST_F(BridgesTest, FileOperationsUseTheSystemDirectly)
{
    const std::string dir = host.writable().file("pack0");
    ShellBridge::clearCalls();
    EXPECT_TRUE(KvCommon_objc::createDirectoryByFullPath(dir.c_str()));
    struct stat st;
    ASSERT_EQ(stat(dir.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    // An existing folder is kept as it is.
    host.writable().write("pack0/kept.bin", "x");
    EXPECT_TRUE(KvCommon_objc::createDirectoryByFullPath(dir.c_str()));
    EXPECT_EQ(stat((dir + "/kept.bin").c_str(), &st), 0);
    EXPECT_FALSE(KvCommon_objc::createDirectoryByFullPath(host.writable().file("a/b/c").c_str()));

    EXPECT_EQ(KvCommon_objc::renameFileByFullPath((dir + "/kept.bin").c_str(), (dir + "/moved.bin").c_str()), 0);
    EXPECT_EQ(KvCommon_objc::removeFileByFullPath((dir + "/moved.bin").c_str()), 0);
    EXPECT_NE(KvCommon_objc::removeFileByFullPath((dir + "/moved.bin").c_str()), 0);
    EXPECT_NE(KvCommon_objc::removeFileByFullPath(dir.c_str()), 0) << "unlink removes no folder";
    EXPECT_TRUE(ShellBridge::calls().empty());
}

} // namespace
