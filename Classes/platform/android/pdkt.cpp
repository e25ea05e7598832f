#include "platform/android/pdkt.h"

#include "engine/base/CCLog.h"
#include "platform/android/JavaShell.h"

using shell::JValue;

namespace {

const char* const kActivity = "Quorvath";
const char* const kInt = "()I";

void callVoid(const char* method) { JavaShell::callVoid(kActivity, method); }
std::string callText(const char* method) { return JavaShell::callText(kActivity, method); }
int callInt(const char* method) { return JavaShell::callInt(kActivity, method, kInt); }

void logCall(const char* text) { engine::Log::writef(engine::LogLevel::Debug, "pdkt", "%s", text); }

} // namespace

void pdkt::mornetLogin() { callVoid("mornetLogin"); }
void pdkt::facebookLogin() { callVoid("facebookLogin"); }
void pdkt::pay() { callVoid("pay"); }

void pdkt::facebookShare(const char* title, const char* caption, const char* text, const char* link,
                         const char* pictureUrl)
{
    JavaShell::callVoid(kActivity, "facebookShare",
                        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                        {JavaShell::text(title), JavaShell::text(caption), JavaShell::text(text),
                         JavaShell::text(link), JavaShell::text(pictureUrl)});
}

void pdkt::lumShare(const char* title, const char* text, const char* pictureUrl)
{
    JavaShell::callVoid(kActivity, "lumShare", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                        {JavaShell::text(title), JavaShell::text(text), JavaShell::text(pictureUrl)});
}

std::string pdkt::getLoginToken() { return callText("getLoginToken"); }
std::string pdkt::getLoginExpiryTimestamp() { return callText("getLoginExpiryTimestamp"); }
std::string pdkt::getLoginOpenId() { return callText("getLoginOpenId"); }
int pdkt::getPlatform() { return callInt("getPlatform"); }
std::string pdkt::getCurrentDeviceId() { return callText("getCurrentDeviceId"); }
bool pdkt::logout() { return JavaShell::callBool(kActivity, "logout"); }

void pdkt::initialize() { callVoid("initialize"); }
void pdkt::trackAppLaunch() { callVoid("trackAppLaunch"); }

void pdkt::recordEvent(const char* name, const char* value)
{
    JavaShell::callVoid(kActivity, "recordEvent", "(Ljava/lang/String;Ljava/lang/String;)V",
                        {JavaShell::text(name), JavaShell::text(value)});
}

void pdkt::setSandboxEnvironment()
{
    logCall("pdkt setSandboxEnvironment");
    callVoid("setSandboxEnvironment");
}

void pdkt::setProductionEnviroment()
{
    logCall("pdkt setProductionEnviroment");
    callVoid("setProductionEnviroment");
}

void pdkt::setLoginToken(const char* token)
{
    JavaShell::callVoid(kActivity, "setLoginToken", JavaShell::kTextToVoid, {JavaShell::text(token)});
}

void pdkt::setPlatformEnum(int platform)
{
    JavaShell::callVoid(kActivity, "setPlatformEnum", "(I)V", {JValue::ofInt(platform)});
}

void pdkt::getSession()
{
    logCall("pdkt getSession");
    callVoid("getSession");
}

int pdkt::getConfigValue() { return callInt("getConfigValue"); }
int pdkt::getVersionCode() { return callInt("getVersionCode"); }
std::string pdkt::getSharedStoragePath() { return callText("getSharedStoragePath"); }
