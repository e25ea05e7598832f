#include <gtest/gtest.h>

#include "shell/DeviceServices.h"
#include "shell/FakeMethods.h"
#include "shell/PublisherSdk.h"
#include "shell/PvpSocket.h"
#include "shell/StoreBilling.h"
#include "shell/WebMailViews.h"
#include "support/ScopedShell.h"

using namespace shell;

namespace {

const char* const kText = "()Ljava/lang/String;";
const char* const kCrypt = "(I[BLjava/lang/String;Ljava/lang/String;)[B";

std::string text(const char* cls, const char* method)
{
    return ShellBridge::callStatic(cls, method, kText).asString();
}

std::vector<uint8_t> bytesOf(const std::string& hex)
{
    std::vector<uint8_t> out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        out.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    return out;
}

std::string asText(const std::vector<uint8_t>& b) { return std::string(b.begin(), b.end()); }

JValue crypt(const char* method, int mode, const std::vector<uint8_t>& data, const std::string& key,
             const std::string& iv)
{
    return ShellBridge::callStatic("Crypt", method, kCrypt,
                                   {JValue::ofInt(mode), JValue::ofBytes(data), JValue::ofString(key), JValue::ofString(iv)});
}

struct FakesTest : ::testing::Test {
    testing_support::ScopedShell shellStandIns;
};

} // namespace

TEST_F(FakesTest, DeviceStringsAreSettableAndUuidsFollowADeterministicSequence)
{
    DeviceServices::state().modelName = "SC-06D";
    DeviceServices::state().versionName = "2.3.1";
    EXPECT_EQ(text("BuildInfo", "getModelName"), "SC-06D");
    EXPECT_EQ(text("BuildInfo", "getVersionName"), "2.3.1");
    for (const char* m : {"getOSVersion", "getMacAddress", "getSensor", "getFingerprint", "getUseragent"}) {
        EXPECT_FALSE(text("BuildInfo", m).empty()) << m;
    }

    std::string first = text("UUIDUtil", "generateUUID");
    std::string second = text("UUIDUtil", "generateUUID");
    EXPECT_EQ(first, "00000000-0000-4000-8000-000000000001");
    EXPECT_EQ(second, "00000000-0000-4000-8000-000000000002");
    Shell::install();
    EXPECT_EQ(text("UUIDUtil", "generateUUID"), first);
}

TEST_F(FakesTest, CryptIsAes128CbcWithPkcs7ForBothOperations)
{
    // The CBC example vector of NIST SP 800-38A, one block, followed by the padding block.
    std::string key = asText(bytesOf("2b7e151628aed2a6abf7158809cf4f3c"));
    std::string iv = asText(bytesOf("000102030405060708090a0b0c0d0e0f"));
    std::vector<uint8_t> plain = bytesOf("6bc1bee22e409f96e93d7e117393172a");
    for (const char* method : {"crypt", "crypt_userid"}) {
        SCOPED_TRACE(method);
        std::vector<uint8_t> cipher = crypt(method, 0, plain, key, iv).asBytes();
        ASSERT_EQ(cipher.size(), 32u);
        EXPECT_EQ(std::vector<uint8_t>(cipher.begin(), cipher.begin() + 16), bytesOf("7649abac8119b246cee98e9b12e9197d"));
        EXPECT_EQ(crypt(method, 1, cipher, key, iv).asBytes(), plain);
    }

    std::string k16 = "0123456789abcdef";
    std::vector<uint8_t> cipher = crypt("crypt", 0, {'u', 's', 'e', 'r'}, k16, k16).asBytes();
    EXPECT_EQ(cipher.size(), 16u);
    // The shell answers null to what Java would throw on: bad mode, key or IV size, bad padding.
    EXPECT_TRUE(crypt("crypt", 2, cipher, k16, k16).isNull());
    EXPECT_TRUE(crypt("crypt", 0, cipher, "short", k16).isNull());
    EXPECT_TRUE(crypt("crypt", 1, std::vector<uint8_t>(cipher.begin(), cipher.begin() + 15), k16, k16).isNull());
}

TEST_F(FakesTest, StringUtilCountsAndCutsUtf8Characters)
{
    const std::string jp = "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e";  // three 3-byte characters
    struct Case {
        std::string text;
        int start, count;
        int length;
        const char* cut;  // null: the shell answers null
    } cases[] = {
        {"abcdef", 1, 3, 6, "bcd"},
        {jp + "ab", 1, 2, 5, "\xe6\x9c\xac\xe8\xaa\x9e"},
        {jp, 2, 10, 3, "\xe8\xaa\x9e"},  // clipped at the end
        {jp, 5, 1, 3, ""},
        {"", 0, 0, 0, ""},
        {"abc", -1, 2, 3, nullptr},
        {"abc", 0, -2, 3, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " " + std::to_string(c.start) + "," + std::to_string(c.count));
        EXPECT_EQ(ShellBridge::callStatic("StringUtil", "count", "(Ljava/lang/String;)I", {JValue::ofString(c.text)})
                      .asInt(),
                  c.length);
        JValue cut = ShellBridge::callStatic("StringUtil", "subString", "(Ljava/lang/String;II)Ljava/lang/String;",
                                             {JValue::ofString(c.text), JValue::ofInt(c.start), JValue::ofInt(c.count)});
        if (c.cut) {
            EXPECT_EQ(cut.asString(), c.cut);
        } else {
            EXPECT_EQ(cut.type(), JValue::Type::Null);
        }
    }
}

TEST_F(FakesTest, ActivityServicesRecordTheirCallsAndServeSettableFlags)
{
    auto flag = [](const char* cls, const char* method) { return ShellBridge::callStatic(cls, method, "()Z").asBool(); };
    EXPECT_FALSE(flag("MusicManager", "isMusicActive"));
    DeviceServices::state().musicActive = true;
    DeviceServices::state().achievementsLogin = true;
    EXPECT_TRUE(flag("MusicManager", "isMusicActive"));
    EXPECT_TRUE(flag("Quorvath", "isLogin"));

    JObject guard = ShellBridge::callStatic("KeyGuardManageUtil", "getJavaActivity", "()Ljava/lang/Object;").asObject();
    ASSERT_NE(guard, nullptr);
    EXPECT_FALSE(ShellBridge::callInstance(guard, "KeyGuardManageUtil", "isLockScreen", "()Z").asBool());
    DeviceServices::state().lockScreen = true;
    EXPECT_TRUE(ShellBridge::callInstance(guard, "KeyGuardManageUtil", "isLockScreen", "()Z").asBool());

    JObject activity = ShellBridge::callStatic("Quorvath", "getActivity", "()Ljava/lang/Object;").asObject();
    ASSERT_NE(activity, nullptr);
    EXPECT_TRUE(ShellBridge::callInstance(activity, "Quorvath", "confirmFinishApplication", "()V").found());

    for (const char* key : {"no_91", "no_76", "no_92"}) {
        ShellBridge::callStatic("Quorvath", "unlockAchievement", "(Ljava/lang/String;)V", {JValue::ofString(key)});
    }
    EXPECT_EQ(ShellBridge::textsPassedTo("Quorvath", "unlockAchievement"),
              (std::vector<std::string>{"no_91", "no_76", "no_92"}));

    for (int i = 0; i < 3; ++i) {
        ShellBridge::callStatic("ProgressDialogUtil", "startAnimating", "()V");
    }
    ShellBridge::callStatic("ProgressDialogUtil", "stopAnimating", "()V");
    EXPECT_EQ(ShellBridge::callsTo("ProgressDialogUtil", "startAnimating").size(), 3u);
    EXPECT_EQ(ShellBridge::callsTo("ProgressDialogUtil", "stopAnimating").size(), 1u);

    ShellBridge::callStatic("SupportCopy", "CopyClipBord", "(Ljava/lang/String;)V", {JValue::ofString("INV123")});
    ShellBridge::callStatic("WebViewUtil", "launchUrl", "(Ljava/lang/String;)V", {JValue::ofString("http://a/b")});
    EXPECT_EQ(ShellBridge::textsPassedTo("SupportCopy", "CopyClipBord"), std::vector<std::string>{"INV123"});
    EXPECT_EQ(ShellBridge::textsPassedTo("WebViewUtil", "launchUrl"), std::vector<std::string>{"http://a/b"});

    const char* scheme = "(Ljava/lang/String;Ljava/lang/String;)Z";
    JArgs args{JValue::ofString("line://msg/text/"), JValue::ofString("hi%20there")};
    EXPECT_FALSE(ShellBridge::callStatic("WebViewUtil", "urlScheme", scheme, args).asBool());
    DeviceServices::state().urlSchemeOpens = true;
    EXPECT_TRUE(ShellBridge::callStatic("WebViewUtil", "urlScheme", scheme, args).asBool());
    EXPECT_EQ(ShellBridge::callsTo("WebViewUtil", "urlScheme")[1].args, args);
}

TEST_F(FakesTest, WebViewAndMailComposerKeepWhatTheyWereGiven)
{
    JObject web = ShellBridge::callStatic("WebViewUtil", "getJavaActivity", "()Ljava/lang/Object;").asObject();
    ShellBridge::callInstance(web, "WebViewUtil", "displayWebView", "(IIII)V",
                              {JValue::ofInt(20), JValue::ofInt(40), JValue::ofInt(200), JValue::ofInt(100)});
    ShellBridge::callInstance(web, "WebViewUtil", "updateURL", "(Ljava/lang/String;)V",
                              {JValue::ofString("file:////data/app/x/android_asset/html/info.html")});
    ShellBridge::callInstance(web, "WebViewUtil", "loadHTMLString", "(Ljava/lang/String;)V",
                              {JValue::ofString("<p>news</p>")});
    ShellBridge::callInstance(web, "WebViewUtil", "setScrollEnabled", "(Z)V", {JValue::ofBool(false)});
    const WebMailViews::WebView& w = WebMailViews::webView();
    EXPECT_TRUE(w.shown);
    EXPECT_EQ((std::vector<int>{w.x, w.y, w.width, w.height}), (std::vector<int>{20, 40, 200, 100}));
    EXPECT_EQ(w.url, "file:////data/app/x/android_asset/html/info.html");
    EXPECT_EQ(w.html, "<p>news</p>");
    EXPECT_FALSE(w.scrollEnabled);
    ShellBridge::callInstance(web, "WebViewUtil", "removeWebView", "()V");
    EXPECT_FALSE(w.shown);
    EXPECT_EQ(w.removals, 1);

    JObject mail = ShellBridge::callStatic("MailView", "getJavaActivity", "()Ljava/lang/Object;").asObject();
    ShellBridge::callInstance(mail, "MailView", "mailOpen", "(Ljava/lang/String;J)V",
                              {JValue::ofString("Dear friend"), JValue::ofLong(0x7fff12345678LL)});
    EXPECT_TRUE(WebMailViews::mail().open);
    EXPECT_EQ(WebMailViews::mail().text, "Dear friend");
    EXPECT_EQ(WebMailViews::mail().delegater, 0x7fff12345678LL);
}

TEST_F(FakesTest, PublisherSdkServesEmptyValuesUntilSetAndRecordsItsCalls)
{
    auto number = [](const char* m) { return ShellBridge::callStatic("Quorvath", m, "()I").asInt(); };
    for (const char* m : {"getLoginToken", "getLoginExpiryTimestamp", "getLoginOpenId", "getCurrentDeviceId",
                          "getSharedStoragePath"}) {
        EXPECT_EQ(text("Quorvath", m), "") << m;
    }
    EXPECT_EQ(number("getPlatform"), 0);
    EXPECT_FALSE(ShellBridge::callStatic("Quorvath", "logout", "()Z").asBool());

    PublisherSdk::State& s = PublisherSdk::state();
    s.loginToken = "tok";
    s.configValue = 2000;
    s.versionCode = 41;
    s.sharedStoragePath = "/sdcard/obb";
    s.logoutResult = true;
    EXPECT_EQ(text("Quorvath", "getLoginToken"), "tok");
    EXPECT_EQ(number("getConfigValue"), 2000);
    EXPECT_EQ(number("getVersionCode"), 41);
    EXPECT_EQ(text("Quorvath", "getSharedStoragePath"), "/sdcard/obb");
    EXPECT_TRUE(ShellBridge::callStatic("Quorvath", "logout", "()Z").asBool());

    // A stored login handed back to the SDK is what it serves from then on.
    ShellBridge::callStatic("Quorvath", "setLoginToken", "(Ljava/lang/String;)V", {JValue::ofString("stored")});
    ShellBridge::callStatic("Quorvath", "setPlatformEnum", "(I)V", {JValue::ofInt(2)});
    EXPECT_EQ(text("Quorvath", "getLoginToken"), "stored");
    EXPECT_EQ(number("getPlatform"), 2);

    for (const char* m : {"mornetLogin", "facebookLogin", "pay", "initialize", "trackAppLaunch", "getSession",
                          "setSandboxEnvironment", "setProductionEnviroment"}) {
        EXPECT_TRUE(ShellBridge::callStatic("Quorvath", m, "()V").found()) << m;
    }
    ShellBridge::callStatic("Quorvath", "recordEvent", "(Ljava/lang/String;Ljava/lang/String;)V",
                            {JValue::ofString("tutorial completion"), JValue::ofString("yes")});
    ShellBridge::callStatic("Quorvath", "lumShare", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                            {JValue::ofString("t"), JValue::ofString("x"), JValue::ofString("p")});
    EXPECT_EQ(ShellBridge::textsPassedTo("Quorvath", "recordEvent", 1), std::vector<std::string>{"yes"});
    EXPECT_EQ(ShellBridge::textsPassedTo("Quorvath", "lumShare", 2), std::vector<std::string>{"p"});
}

TEST_F(FakesTest, StoreBillingServesItsNotificationListAndRealPercentEncoding)
{
    const char* byIndex = "(I)Ljava/lang/String;";
    auto count = [] { return ShellBridge::callStatic("AppBillingUtil", "getNotificationCount", "()I").asInt(); };
    StoreBilling::notifications() = {{"gem_100", "receipt-a"}, {"gem_500", "receipt-b"}};
    EXPECT_EQ(count(), 2);
    EXPECT_EQ(ShellBridge::callStatic("AppBillingUtil", "getNotification", byIndex, {JValue::ofInt(1)}).asString(),
              "gem_500");
    EXPECT_EQ(ShellBridge::callStatic("AppBillingUtil", "getTransactionNotification", byIndex, {JValue::ofInt(0)})
                  .asString(),
              "receipt-a");
    EXPECT_EQ(ShellBridge::callStatic("AppBillingUtil", "getNotification", byIndex, {JValue::ofInt(2)}).type(),
              JValue::Type::Null);
    ShellBridge::callStatic("AppBillingUtil", "removeNotification", "(I)V", {JValue::ofInt(0)});
    ShellBridge::callStatic("AppBillingUtil", "removeNotification", "(I)V", {JValue::ofInt(9)});
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(StoreBilling::notifications()[0].productId, "gem_500");

    ShellBridge::callStatic("AppBillingUtil", "purchaseItem", "(Ljava/lang/String;Ljava/lang/String;)V",
                            {JValue::ofString("gem_100"), JValue::ofString("uuid")});
    EXPECT_EQ(ShellBridge::textsPassedTo("AppBillingUtil", "purchaseItem", 1), std::vector<std::string>{"uuid"});
    // The store completes the purchase asked: its notification carries a receipt, once.
    EXPECT_EQ(StoreBilling::pendingPurchase(), "gem_100");
    EXPECT_TRUE(StoreBilling::completePurchase());
    ASSERT_EQ(count(), 2);
    EXPECT_EQ(StoreBilling::notifications()[1].productId, "gem_100");
    EXPECT_EQ(StoreBilling::notifications()[1].receipt.rfind("receipt-", 0), 0u);
    EXPECT_FALSE(StoreBilling::completePurchase()) << "nothing asked any more";
    StoreBilling::notifications().pop_back();

    struct Case {
        std::string plain, encoded;
    } cases[] = {
        {"AZaz09-_.~", "AZaz09-_.~"},
        {"a b&c=d/e+f", "a%20b%26c%3Dd%2Fe%2Bf"},
        {"\xe3\x81\x82", "%E3%81%82"},
        {"", ""},
    };
    const char* filter = "(Ljava/lang/String;)Ljava/lang/String;";
    for (const Case& c : cases) {
        EXPECT_EQ(ShellBridge::callStatic("AppBillingUtil", "urlEncode", filter, {JValue::ofString(c.plain)}).asString(),
                  c.encoded);
        EXPECT_EQ(ShellBridge::callStatic("AppBillingUtil", "urlDecode", filter, {JValue::ofString(c.encoded)})
                      .asString(),
                  c.plain);
    }
    // Malformed escapes stay as they are; lower-case hex decodes too.
    EXPECT_EQ(StoreBilling::urlDecode("100%"), "100%");
    EXPECT_EQ(StoreBilling::urlDecode("%zz%4"), "%zz%4");
    EXPECT_EQ(StoreBilling::urlDecode("%e3%81%82+"), "\xe3\x81\x82+");
}

TEST_F(FakesTest, OfflineSocketBridgeRecordsWhatItIsAskedAndAnswersTheSetSendResult)
{
    PvpSocket::setOnline(false);
    const char* emitSig = "(Ljava/lang/String;Ljava/lang/String;)Z";
    ShellBridge::callStatic("PvpUtil", "SocketIOConnect", "(Ljava/lang/String;Ljava/lang/String;)V",
                            {JValue::ofString("127.0.0.1"), JValue::ofString("13560")});
    JArgs message{JValue::ofString("message"), JValue::ofString("{\"hashcode\":\"ab\",\"uri\":\"pingstat\"}")};
    EXPECT_TRUE(ShellBridge::callStatic("PvpUtil", "SocketIOemit", emitSig, message).asBool());
    PvpSocket::setSendResult(false);
    EXPECT_FALSE(ShellBridge::callStatic("PvpUtil", "SocketIOemit", emitSig, message).asBool());
    EXPECT_FALSE(
        ShellBridge::callStatic("PvpUtil", "SocketIOsend", "(Ljava/lang/String;)Z", {JValue::ofString("x")}).asBool());
    ShellBridge::callStatic("PvpUtil", "SocketIOClose", "()V");

    EXPECT_EQ(ShellBridge::textsPassedTo("PvpUtil", "SocketIOConnect", 1), std::vector<std::string>{"13560"});
    EXPECT_EQ(ShellBridge::textsPassedTo("PvpUtil", "SocketIOemit", 1).size(), 2u);
    EXPECT_EQ(ShellBridge::callsTo("PvpUtil", "SocketIOClose").size(), 1u);
}
