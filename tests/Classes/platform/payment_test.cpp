// The publisher SDK bridge, payment results, store billing and the payment request maps.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/Crypt.h"
#include "common/KvCommon.h"
#include "common/KvSettings.h"
#include "common/MyStoreHandler.h"
#include "common/PaymentManager.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "platform/android/AndroidPay.h"
#include "platform/android/MyStoreHandler_android.h"
#include "platform/android/pdkt.h"
#include "shell/PublisherSdk.h"
#include "shell/ShellBridge.h"
#include "shell/StoreBilling.h"
#include "support/ScopedShell.h"
#include "support/TestHost.h"
#include "support/TestLog.h"

namespace {

using shell::ShellBridge;
using testing_support::ScopedLogCapture;

class PaymentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AndroidPay::registerEntryPoints();
        MyStoreHandler_android::registerEntryPoints();
        KvCommon::m_userKeyData = {"123456", "7d3c1a2b-0000-4000-8000-00000000abcd"};
    }
    void TearDown() override
    {
        KvCommon::m_userKeyData = {};
        KvSettings::reset();
    }

    testing_support::TestHost host;
    testing_support::ScopedShell shellStandIns;
};

// A purchasing scene: keeps what AndroidPay or the store handed it.
struct Scene : AndroidPay::Receiver, MyStoreHandler {
    std::vector<int> results;
    void callbackFunc(int result) override { results.push_back(result); }
};

// One pdkt operation, its result as text and the Quorvath method it reaches.
struct SdkCase {
    std::function<std::string()> call;
    const char* method;
    const char* signature;
    const char* served;  // with the stand-in's values below
    const char* missing;
};

std::string flag(bool b) { return b ? "true" : "false"; }
std::string none(void (*fn)()) { return fn(), ""; }

std::vector<SdkCase> sdkCases()
{
    const char* s5 = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
    return {
        {[] { return none(pdkt::mornetLogin); }, "mornetLogin", "()V", "", ""},
        {[] { return none(pdkt::facebookLogin); }, "facebookLogin", "()V", "", ""},
        {[] { return none(pdkt::pay); }, "pay", "()V", "", ""},
        {[] { return pdkt::facebookShare("t", "c", "x", "l", "p"), ""; }, "facebookShare", s5, "", ""},
        {[] { return pdkt::lumShare("t", "x", "p"), ""; }, "lumShare",
         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", "", ""},
        {pdkt::getLoginToken, "getLoginToken", "()Ljava/lang/String;", "tok-1", ""},
        {pdkt::getLoginExpiryTimestamp, "getLoginExpiryTimestamp", "()Ljava/lang/String;", "1767229200", ""},
        {pdkt::getLoginOpenId, "getLoginOpenId", "()Ljava/lang/String;", "open-9", ""},
        {[] { return std::to_string(pdkt::getPlatform()); }, "getPlatform", "()I", "3", "0"},
        {pdkt::getCurrentDeviceId, "getCurrentDeviceId", "()Ljava/lang/String;", "dev-7", ""},
        {[] { return flag(pdkt::logout()); }, "logout", "()Z", "true", "false"},
        {[] { return none(pdkt::initialize); }, "initialize", "()V", "", ""},
        {[] { return none(pdkt::trackAppLaunch); }, "trackAppLaunch", "()V", "", ""},
        {[] { return pdkt::recordEvent("1st extra download completion", "yes"), ""; }, "recordEvent",
         "(Ljava/lang/String;Ljava/lang/String;)V", "", ""},
        {[] { return none(pdkt::setSandboxEnvironment); }, "setSandboxEnvironment", "()V", "", ""},
        {[] { return none(pdkt::setProductionEnviroment); }, "setProductionEnviroment", "()V", "", ""},
        {[] { return pdkt::setLoginToken("stored"), ""; }, "setLoginToken", "(Ljava/lang/String;)V", "", ""},
        {[] { return pdkt::setPlatformEnum(5), ""; }, "setPlatformEnum", "(I)V", "", ""},
        {[] { return none(pdkt::getSession); }, "getSession", "()V", "", ""},
        {[] { return std::to_string(pdkt::getConfigValue()); }, "getConfigValue", "()I", "2000", "0"},
        {[] { return std::to_string(pdkt::getVersionCode()); }, "getVersionCode", "()I", "31", "0"},
        {pdkt::getSharedStoragePath, "getSharedStoragePath", "()Ljava/lang/String;", "/sdcard/obb", ""},
    };
}

} // namespace

TEST_F(PaymentTest, EverySdkCallReachesTheActivityWithItsSignature)
{
    shell::PublisherSdk::State& s = shell::PublisherSdk::state();
    s.loginToken = "tok-1";
    s.loginExpiryTimestamp = "1767229200";
    s.loginOpenId = "open-9";
    s.platform = 3;
    s.currentDeviceId = "dev-7";
    s.logoutResult = true;
    s.configValue = 2000;
    s.versionCode = 31;
    s.sharedStoragePath = "/sdcard/obb";
    for (const SdkCase& c : sdkCases()) {
        ShellBridge::clearCalls();
        EXPECT_EQ(c.call(), c.served) << c.method;
        auto calls = ShellBridge::callsTo("Quorvath", c.method);
        ASSERT_EQ(calls.size(), 1u) << c.method;
        EXPECT_TRUE(calls[0].found) << c.method;
        EXPECT_EQ(calls[0].signature, c.signature) << c.method;
    }
    // Texts and numbers go as given; the stored token and platform reach the SDK.
    pdkt::facebookShare("t", "c", "x", "l", "p");
    pdkt::recordEvent("1st extra download completion", "yes");
    EXPECT_EQ(ShellBridge::textsPassedTo("Quorvath", "facebookShare", 3), std::vector<std::string>{"l"});
    EXPECT_EQ(ShellBridge::textsPassedTo("Quorvath", "recordEvent", 0),
              std::vector<std::string>{"1st extra download completion"});
    EXPECT_EQ(s.loginToken, "stored");
    EXPECT_EQ(s.platform, 5);

    ShellBridge::clear();
    for (const SdkCase& c : sdkCases()) {
        EXPECT_EQ(c.call(), c.missing) << c.method << " (no shell)";
    }
}

TEST_F(PaymentTest, EnvironmentAndSessionCallsAreLoggedFirst)
{
    ScopedLogCapture log;
    pdkt::setSandboxEnvironment();
    pdkt::setProductionEnviroment();
    pdkt::getSession();
    EXPECT_TRUE(log.contains("pdkt setSandboxEnvironment"));
    EXPECT_TRUE(log.contains("pdkt setProductionEnviroment"));
    EXPECT_TRUE(log.contains("pdkt getSession"));
}

TEST_F(PaymentTest, APaymentResultReachesTheSceneInTheSlotOfTheCurrentTag)
{
    Scene campaign;
    Scene shop;
    AndroidPay* pay = AndroidPay::sharedinstance();
    ASSERT_TRUE(pay->setScene(AndroidPay::kTagGachaCampaign, &campaign));
    ASSERT_TRUE(pay->setScene(AndroidPay::kTagShop, &shop));
    pay->setSceneTag(14);
    pdkt::pay();
    EXPECT_EQ(ShellBridge::callsTo("Quorvath", "pay").size(), 1u);

    shell::PublisherSdk::firePayFinished(120);
    EXPECT_TRUE(campaign.results.empty());  // the shell hands it to the main thread first
    host.tick();
    EXPECT_EQ(campaign.results, std::vector<int>{1});
    EXPECT_EQ(pay->getGems(), 120);
    shell::PublisherSdk::firePayFail();
    host.tick();
    EXPECT_EQ(campaign.results, (std::vector<int>{1, 4}));
    EXPECT_TRUE(shop.results.empty());

    pay->clearScene(&campaign);
    pay->clearScene(&shop);
}

TEST_F(PaymentTest, AResultWithoutASceneInItsSlotIsDropped)
{
    ScopedLogCapture log;
    AndroidPay* pay = AndroidPay::sharedinstance();
    EXPECT_FALSE(pay->setScene(5, nullptr));  // no purchasing scene has tag 5
    pay->setSceneTag(5);
    pay->onPayFinish(10);
    EXPECT_EQ(pay->getGems(), 10);
    EXPECT_TRUE(log.contains("payment of 10 gems for tag 5 reached no scene: the game server holds them, the next "
                             "load brings them",
                             engine::LogLevel::Warn));

    // A scene that leaves clears its slot and, being the current purchase, the tag.
    auto gone = std::make_unique<Scene>();
    pay->setScene(AndroidPay::kTagShopStaminaHeal, gone.get());
    pay->setSceneTag(AndroidPay::kTagShopStaminaHeal);
    Scene other;
    pay->setScene(AndroidPay::kTagQuestStart, &other);
    gone.reset();
    EXPECT_EQ(pay->getScene(AndroidPay::kTagShopStaminaHeal), nullptr);
    EXPECT_EQ(pay->getSceneTag(), -1);
    pay->onPayFailed();  // reaches no one
    EXPECT_TRUE(log.contains("payment failure for tag -1 reached no scene: nothing bought", engine::LogLevel::Info));
    EXPECT_EQ(pay->getScene(AndroidPay::kTagQuestStart), &other);
    EXPECT_TRUE(other.results.empty());
}

TEST_F(PaymentTest, StoreCodesReachTheRegisteredHandlerMapped)
{
    Scene battle;
    MyStoreHandler::setCallback(&battle);
    for (int code : {-1, 0, 1, 7}) {
        shell::StoreBilling::fireStoreCallback(code);
    }
    host.tick();
    EXPECT_EQ(battle.results, (std::vector<int>{1, 3, 4, 4}));

    ScopedLogCapture log;
    MyStoreHandler::setCallback(nullptr);
    shell::StoreBilling::fireStoreCallback(-1);
    host.tick();
    EXPECT_EQ(battle.results.size(), 4u);
    EXPECT_TRUE(log.contains("store result 1 dropped"));

    // A handler that goes away unregisters itself; one that is not registered leaves the other.
    auto purchase = std::make_unique<Scene>();
    MyStoreHandler::setCallback(purchase.get());
    { Scene unrelated; }
    EXPECT_EQ(MyStoreHandler_android::handler, purchase.get());
    purchase.reset();
    EXPECT_EQ(MyStoreHandler_android::handler, nullptr);
    shell::StoreBilling::fireStoreCallback(0);
    host.tick();
}

TEST_F(PaymentTest, TheStoreAsksTheLibraryForTheDeviceAndThePublicKey)
{
    const std::string key(392, 'K');
    KvSettings::set(KvSetting::StorePublicKey, key);
    EXPECT_EQ(shell::StoreBilling::readNativeUserId(), "7d3c1a2b-0000-4000-8000-00000000abcd");
    EXPECT_EQ(shell::StoreBilling::readNativeAdvertising(), key);
    KvSettings::reset();
    // The development settings carry a key of the store's length.
    ASSERT_TRUE(KvSettings::load(testing_support::sourceDir() + "/config/settings.json"));
    EXPECT_EQ(MyStoreHandler_android::getNativeAdvertising().size(), 392u);
    EXPECT_EQ(KvSettings::getText(KvSetting::VolumeHashPrefix).size(), 3u);
}

TEST_F(PaymentTest, StoreNotificationsAndUrlEncodingComeFromTheShell)
{
    EXPECT_TRUE(MyStoreHandler::productRequestStart("gem_pack_1"));
    auto calls = ShellBridge::callsTo("AppBillingUtil", "purchaseItem");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args[1].asString(), "7d3c1a2b-0000-4000-8000-00000000abcd");

    shell::StoreBilling::notifications() = {{"gem_pack_1", "receipt-1"}, {"gem_pack_2", "receipt-2"}};
    EXPECT_EQ(MyStoreHandler::getNotificationCount(), 2);
    EXPECT_STREQ(MyStoreHandler::getNotification(1), "gem_pack_2");
    EXPECT_STREQ(MyStoreHandler::getNotificationTransactionReciept(0), "receipt-1");
    // No notification at that index: the previous text stays.
    EXPECT_STREQ(MyStoreHandler::getNotification(9), "gem_pack_2");
    MyStoreHandler::removeNotification(0);
    EXPECT_EQ(MyStoreHandler::getNotificationCount(), 1);
    EXPECT_STREQ(MyStoreHandler::urlEncode("a b/c+d"), "a%20b%2Fc%2Bd");
    EXPECT_STREQ(MyStoreHandler::urlDecode("a%20b"), "a b");
    EXPECT_TRUE(MyStoreHandler::canMakePayments());
    EXPECT_FALSE(MyStoreHandler::isSimulator());

    ShellBridge::clear();
    EXPECT_FALSE(MyStoreHandler::productRequestStart("gem_pack_1"));
    EXPECT_EQ(MyStoreHandler::getNotificationCount(), 0);
    EXPECT_STREQ(MyStoreHandler::getNotification(0), "gem_pack_2");
    EXPECT_STREQ(MyStoreHandler::getNotificationTransactionReciept(0), "receipt-1");
    EXPECT_STREQ(MyStoreHandler::urlEncode("x"), "");
}

namespace {

engine::CCDictionary* shopItem(double price, int volume, int free, int ageGroup)
{
    auto* item = engine::CCDictionary::create();
    item->setObject(engine::CCString::create("Gem x10"), "name");
    item->setObject(engine::CCString::create("gem_pack_1"), "product_id");
    item->setObject(engine::CCDouble::create(price), "price");
    item->setObject(engine::CCInteger::create(volume), "volume");
    item->setObject(engine::CCInteger::create(free), "fvolume");
    item->setObject(engine::CCInteger::create(ageGroup), "age_group");
    return item;
}

std::string sha1(const std::string& text)
{
    char out[41];
    Crypt().getSHA1(text.c_str(), out);
    return out;
}

std::string json(const picojson::object& map) { return picojson::value(map).serialize(); }

} // namespace

TEST(PaymentPrice, PriceTextsRoundHalfUpToCentsInTheFormOfG)
{
    const struct {
        double price;
        const char* text;
    } cases[] = {{4.99, "4.99"}, {12.0, "12"}, {100.0, "100"}, {2.675, "2.68"}, {1.005, "1"}, {0.995, "1"},
                 {0, "0"}};
    for (const auto& c : cases) {
        EXPECT_EQ(PaymentManager::priceText(c.price), c.text) << c.price;
    }
}

TEST_F(PaymentTest, TheRequestMapsCarryTheirKeys)
{
    KvSettings::set(KvSetting::VolumeHashPrefix, std::string("abc"));
    shell::PublisherSdk::state().loginToken = "tok-1";
    KvCommon::setServerClock(1767225600);
    PaymentManager* pm = PaymentManager::create();
    pm->setShopParameter(shopItem(4.99, 100, 20, 2));
    EXPECT_STREQ(pm->getItemName()->getCString(), "Gem x10");
    EXPECT_STREQ(pm->getItemVolumeHash()->getCString(), sha1("abc120").c_str());

    picojson::object balance;
    pm->createGetBalancePostData(balance);
    EXPECT_EQ(json(balance), R"({"access_token":"tok-1","client_type":2})");

    picojson::object start;
    pm->createPaymentStartPostData(start);
    EXPECT_EQ(json(start), R"({"payment":{"agegroup":3,"payment_money":"4.99","product_key":"gem_pack_1"},)"
                           R"("player":{"addcoin":100,"addfcoin":20}})");

    picojson::object finish;
    pm->createPaymentFinishPostData(finish, "r=1&s 2");
    const std::string now = std::to_string(KvCommon::getUnixTime());
    EXPECT_EQ(json(finish), R"({"app_time":)" + now + R"(,"local_time":1767225600,)"
                            R"("payment":{"agegroup":2,"payment_key":"r%3D1%26s%202","payment_money":"4.99",)"
                            R"("product_key":"gem_pack_1"},"player":{"addcoin":100,"addfcoin":20}})");
    KvSettings::reset();
}

TEST_F(PaymentTest, TheVolumeHashFollowsTheSumOfTheVolumes)
{
    KvSettings::set(KvSetting::VolumeHashPrefix, std::string("abc"));
    PaymentManager* pm = PaymentManager::create();
    pm->setShopParameter(shopItem(1, 100, 0, 0));
    const std::string paidOnly = pm->getItemVolumeHash()->getCString();
    pm->setShopParameter(shopItem(1, 0, 100, 0));
    EXPECT_EQ(pm->getItemVolumeHash()->getCString(), paidOnly);
    pm->setShopParameter(shopItem(1, 100, 1, 0));
    EXPECT_NE(pm->getItemVolumeHash()->getCString(), paidOnly);

    // An item without the keys reads as zeros and no names.
    pm->setShopParameter(engine::CCDictionary::create());
    EXPECT_EQ(pm->getItemName(), nullptr);
    EXPECT_EQ(pm->getItemVolume(), 0);
    EXPECT_STREQ(pm->getItemVolumeHash()->getCString(), sha1("abc0").c_str());
    KvSettings::reset();
}
