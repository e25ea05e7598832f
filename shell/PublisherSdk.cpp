#include "shell/PublisherSdk.h"

#include "shell/EntryPoints.h"
#include "shell/FakeMethods.h"

namespace shell {

namespace {
const char* const kActivity = "Quorvath";
}

PublisherSdk::State& PublisherSdk::state()
{
    static State* s = new State();
    return *s;
}

void PublisherSdk::install()
{
    state() = State();
    State& s = state();

    for (const char* method : {"mornetLogin", "facebookLogin", "pay", "initialize", "trackAppLaunch",
                               "setSandboxEnvironment", "setProductionEnviroment", "getSession"}) {
        fake::recordOnly(kActivity, method, "()V");
    }
    fake::recordOnly(kActivity, "facebookShare",
                     "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
    fake::recordOnly(kActivity, "lumShare", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
    fake::recordOnly(kActivity, "recordEvent", "(Ljava/lang/String;Ljava/lang/String;)V");

    fake::servesText(kActivity, "getLoginToken", [&s] { return s.loginToken; });
    fake::servesText(kActivity, "getLoginExpiryTimestamp", [&s] { return s.loginExpiryTimestamp; });
    fake::servesText(kActivity, "getLoginOpenId", [&s] { return s.loginOpenId; });
    fake::servesText(kActivity, "getCurrentDeviceId", [&s] { return s.currentDeviceId; });
    fake::servesText(kActivity, "getSharedStoragePath", [&s] { return s.sharedStoragePath; });
    fake::servesInt(kActivity, "getPlatform", [&s] { return s.platform; });
    fake::servesInt(kActivity, "getConfigValue", [&s] { return s.configValue; });
    fake::servesInt(kActivity, "getVersionCode", [&s] { return s.versionCode; });
    fake::servesBool(kActivity, "logout", [&s] { return s.logoutResult; });

    ShellBridge::registerStatic(kActivity, "setLoginToken", "(Ljava/lang/String;)V", [&s](const JArgs& a) {
        s.loginToken = a[0].asString();
        return JValue::none();
    });
    ShellBridge::registerStatic(kActivity, "setPlatformEnum", "(I)V", [&s](const JArgs& a) {
        s.platform = a[0].asInt();
        return JValue::none();
    });
}

void PublisherSdk::fireGoNextScene()
{
    EntryPoints::post(&EntryPointTable::MornetMobile_goNextScene, "MornetMobile_goNextScene");
}

void PublisherSdk::fireSetLoginButtonsTouchEnabled()
{
    EntryPoints::post(&EntryPointTable::MornetMobile_setLoginButtonsTouchEnabled,
                      "MornetMobile_setLoginButtonsTouchEnabled");
}

void PublisherSdk::fireSaveLoginData(const std::string& token, int platform)
{
    EntryPoints::post(&EntryPointTable::MornetMobile_saveLoginData, "MornetMobile_saveLoginData", token, platform);
}

void PublisherSdk::firePayFinished(int gems)
{
    EntryPoints::post(&EntryPointTable::MornetMobile_onPayFinished, "MornetMobile_onPayFinished", gems);
}

void PublisherSdk::firePayFail()
{
    EntryPoints::post(&EntryPointTable::MornetMobile_onPayFail, "MornetMobile_onPayFail");
}

} // namespace shell
