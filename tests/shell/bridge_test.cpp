#include <gtest/gtest.h>

#include "shell/ShellBridge.h"
#include "support/ScopedShell.h"
#include "support/TestLog.h"

using namespace shell;

namespace {

struct BridgeTest : ::testing::Test {
    testing_support::ScopedShell shellStandIns;
    testing_support::ScopedLogCapture log;
    void SetUp() override { ShellBridge::clear(); }
};

} // namespace

TEST_F(BridgeTest, AMissingClassOrMethodGivesTheEmptyResultOfEveryType)
{
    ShellBridge::registerStatic("BuildInfo", "getModelName", "()Ljava/lang/String;",
                                [](const JArgs&) { return JValue::ofString("SC-06D"); });
    struct Case {
        const char* cls;
        const char* method;
        const char* sig;
    } cases[] = {
        {"BuildInfo", "getOSVersion", "()Ljava/lang/String;"},  // class known, method not
        {"NoSuchClass", "getModelName", "()Ljava/lang/String;"},
        {"BuildInfo", "getModelName", "()I"},                    // same name, other signature
        {"MusicManager", "isMusicActive", "()Z"},
        {"Quorvath", "getActivity", "()Ljava/lang/Object;"},
        {"Crypt", "crypt", "(I[BLjava/lang/String;Ljava/lang/String;)[B"},
        {"SupportVibrate", "vibrate", "()V"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + "." + c.method + c.sig);
        JArgs args;
        if (std::string(c.method) == "crypt") {
            args = {JValue::ofInt(0), JValue::ofBytes({1, 2}), JValue::ofString("k"), JValue::ofString("v")};
        }
        JValue r = ShellBridge::callStatic(c.cls, c.method, c.sig, args);
        EXPECT_FALSE(r.found());
        EXPECT_TRUE(r.isNull());
        EXPECT_EQ(r.asString(), "");
        EXPECT_EQ(r.asInt(), 0);
        EXPECT_FALSE(r.asBool());
        EXPECT_EQ(r.asObject(), nullptr);
        EXPECT_TRUE(r.asBytes().empty());
    }
    std::vector<ShellCall> calls = ShellBridge::calls();
    ASSERT_EQ(calls.size(), std::size(cases));
    EXPECT_FALSE(calls[0].found);
    EXPECT_EQ(calls[0].className, "com/veltrix/Android_torvamax/BuildInfo");
    EXPECT_EQ(calls[0].describe(), "BuildInfo.getOSVersion() -> (no such method)");
}

TEST_F(BridgeTest, CallsAreRecordedWithTheirArgumentsAndRemovalMakesAMethodMissing)
{
    ShellBridge::registerStatic("WebViewUtil", "urlScheme", "(Ljava/lang/String;Ljava/lang/String;)Z",
                                [](const JArgs& a) { return JValue::ofBool(a[0].asString() == "line"); });
    EXPECT_TRUE(ShellBridge::callStatic("WebViewUtil", "urlScheme", "(Ljava/lang/String;Ljava/lang/String;)Z",
                                        {JValue::ofString("line"), JValue::ofString("a%20b")})
                    .asBool());
    std::vector<ShellCall> calls = ShellBridge::callsTo("WebViewUtil", "urlScheme");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(calls[0].found);
    EXPECT_EQ(calls[0].args, (JArgs{JValue::ofString("line"), JValue::ofString("a%20b")}));
    EXPECT_EQ(calls[0].describe(), "WebViewUtil.urlScheme(\"line\", \"a%20b\") -> true");

    ShellBridge::remove("WebViewUtil", "urlScheme", "(Ljava/lang/String;Ljava/lang/String;)Z");
    EXPECT_FALSE(ShellBridge::callStatic("WebViewUtil", "urlScheme", "(Ljava/lang/String;Ljava/lang/String;)Z",
                                         {JValue::ofString("line"), JValue::ofString("x")})
                     .found());

    ShellBridge::registerStatic("SupportCopy", "CopyClipBord", "(Ljava/lang/String;)V",
                                [](const JArgs&) { return JValue::none(); });
    ShellBridge::registerStatic("SupportVibrate", "vibrate", "()V", [](const JArgs&) { return JValue::none(); });
    ShellBridge::removeClass("com/veltrix/Android_torvamax/SupportCopy");
    EXPECT_FALSE(ShellBridge::hasMethod("SupportCopy", "CopyClipBord", "(Ljava/lang/String;)V"));
    EXPECT_TRUE(ShellBridge::hasMethod("SupportVibrate", "vibrate", "()V"));
}

TEST_F(BridgeTest, InstanceMethodsNeedTheObjectFromTheGetter)
{
    const int activity = 0;
    ShellBridge::registerStatic("KeyGuardManageUtil", "getJavaActivity", "()Ljava/lang/Object;",
                                [&activity](const JArgs&) { return JValue::ofObject(&activity); });
    ShellBridge::registerInstance("KeyGuardManageUtil", "isLockScreen", "()Z",
                                  [&activity](JObject self, const JArgs&) { return JValue::ofBool(self == &activity); });

    JObject obj = ShellBridge::callStatic("KeyGuardManageUtil", "getJavaActivity", "()Ljava/lang/Object;").asObject();
    ASSERT_EQ(obj, &activity);
    EXPECT_TRUE(ShellBridge::callInstance(obj, "KeyGuardManageUtil", "isLockScreen", "()Z").asBool());
    // No object, or the instance method asked for as a static one: not found.
    EXPECT_FALSE(ShellBridge::callInstance(nullptr, "KeyGuardManageUtil", "isLockScreen", "()Z").found());
    EXPECT_FALSE(ShellBridge::callStatic("KeyGuardManageUtil", "isLockScreen", "()Z").found());
    EXPECT_TRUE(ShellBridge::callsTo("KeyGuardManageUtil", "isLockScreen")[0].instance);
}

TEST_F(BridgeTest, ArgumentsOrResultsThatDoNotFitTheSignatureAreRefusedAndLogged)
{
    bool ran = false;
    ShellBridge::registerStatic("StringUtil", "subString", "(Ljava/lang/String;II)Ljava/lang/String;",
                                [&ran](const JArgs&) {
                                    ran = true;
                                    return JValue::ofInt(3);  // not a string
                                });
    // Too few arguments, and a string where an int belongs.
    EXPECT_FALSE(ShellBridge::callStatic("StringUtil", "subString", "(Ljava/lang/String;II)Ljava/lang/String;",
                                         {JValue::ofString("abc"), JValue::ofInt(0)})
                     .found());
    EXPECT_FALSE(ShellBridge::callStatic("StringUtil", "subString", "(Ljava/lang/String;II)Ljava/lang/String;",
                                         {JValue::ofString("abc"), JValue::ofString("0"), JValue::ofInt(1)})
                     .found());
    EXPECT_FALSE(ran);
    EXPECT_TRUE(log.contains("arguments do not fit", engine::LogLevel::Error));

    // A null string is a fitting argument; the method's wrong result reads as empty.
    JValue r = ShellBridge::callStatic("StringUtil", "subString", "(Ljava/lang/String;II)Ljava/lang/String;",
                                       {JValue::ofString(static_cast<const char*>(nullptr)), JValue::ofInt(0),
                                        JValue::ofInt(1)});
    EXPECT_TRUE(ran);
    EXPECT_EQ(r.asString(), "");
    EXPECT_EQ(r.asInt(), 0);
    EXPECT_TRUE(log.contains("returned a value that does not fit", engine::LogLevel::Error));
}
