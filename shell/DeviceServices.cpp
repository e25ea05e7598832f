#include "shell/DeviceServices.h"

#include <openssl/evp.h>

#include <cstdio>
#include <memory>

#include "shell/EntryPoints.h"
#include "shell/FakeMethods.h"

namespace shell {

namespace {

const char* const kCryptSignature = "(I[BLjava/lang/String;Ljava/lang/String;)[B";

std::string uuidFor(uint64_t n)
{
    char buf[40];
    std::snprintf(buf, sizeof buf, "00000000-0000-4000-8000-%012llx",
                  static_cast<unsigned long long>(n & 0xffffffffffffULL));
    return buf;
}

bool isContinuation(unsigned char c) { return (c & 0xc0) == 0x80; }

JValue crypt(const JArgs& a)
{
    std::vector<uint8_t> out;
    if (a[1].isNull() || !DeviceServices::aes128(a[0].asInt(), a[1].asBytes(), a[2].asString(), a[3].asString(), out)) {
        return JValue::null();
    }
    return JValue::ofBytes(std::move(out));
}

void installBuildInfo()
{
    DeviceServices::State& s = DeviceServices::state();
    const std::pair<const char*, std::string*> strings[] = {
        {"getVersionName", &s.versionName}, {"getOSVersion", &s.osVersion},     {"getModelName", &s.modelName},
        {"getMacAddress", &s.macAddress},   {"getSensor", &s.sensor},           {"getFingerprint", &s.fingerprint},
        {"getUseragent", &s.useragent},
    };
    for (const auto& [method, field] : strings) {
        std::string* f = field;
        fake::servesText("BuildInfo", method, [f] { return *f; });
    }
}

} // namespace

DeviceServices::State& DeviceServices::state()
{
    static State* s = new State();
    return *s;
}

void DeviceServices::install()
{
    state() = State();
    State& s = state();

    fake::servesText("UUIDUtil", "generateUUID", [&s] { return uuidFor(s.nextUuid++); });
    installBuildInfo();

    ShellBridge::registerStatic("Crypt", "crypt", kCryptSignature, crypt);
    ShellBridge::registerStatic("Crypt", "crypt_userid", kCryptSignature, crypt);

    ShellBridge::registerStatic("StringUtil", "count", "(Ljava/lang/String;)I", [](const JArgs& a) {
        return JValue::ofInt(a[0].isNull() ? 0 : countCharacters(a[0].asString()));
    });
    ShellBridge::registerStatic("StringUtil", "subString", "(Ljava/lang/String;II)Ljava/lang/String;",
                                [](const JArgs& a) {
                                    std::string out;
                                    if (a[0].isNull() || !substring(a[0].asString(), a[1].asInt(), a[2].asInt(), out)) {
                                        return JValue::null();
                                    }
                                    return JValue::ofString(out);
                                });

    fake::servesActivity("Quorvath", "getActivity");
    ShellBridge::registerInstance("Quorvath", "confirmFinishApplication", "()V",
                                  [](JObject, const JArgs&) { return JValue::none(); });
    fake::recordOnly("Quorvath", "unlockAchievement", "(Ljava/lang/String;)V");
    fake::recordOnly("Quorvath", "showAchievements", "()V");
    fake::recordOnly("Quorvath", "showLeaderboards", "()V");
    fake::recordOnly("Quorvath", "showHideGoogleButton", "(Z)V");
    fake::servesBool("Quorvath", "isLogin", [&s] { return s.achievementsLogin; });

    fake::recordOnly("ProgressDialogUtil", "startAnimating", "()V");
    fake::recordOnly("ProgressDialogUtil", "stopAnimating", "()V");

    fake::servesActivity("KeyGuardManageUtil", "getJavaActivity");
    ShellBridge::registerInstance("KeyGuardManageUtil", "isLockScreen", "()Z",
                                  [&s](JObject, const JArgs&) { return JValue::ofBool(s.lockScreen); });
    fake::servesBool("MusicManager", "isMusicActive", [&s] { return s.musicActive; });

    fake::recordOnly("SupportVibrate", "vibrate", "()V");
    fake::recordOnly("SupportCopy", "CopyClipBord", "(Ljava/lang/String;)V");

    fake::recordOnly("WebViewUtil", "launchUrl", "(Ljava/lang/String;)V");
    ShellBridge::registerStatic("WebViewUtil", "urlScheme", "(Ljava/lang/String;Ljava/lang/String;)Z",
                                [&s](const JArgs&) { return JValue::ofBool(s.urlSchemeOpens); });
}

void DeviceServices::fireMusicResume(bool musicActive)
{
    EntryPoints::post(&EntryPointTable::KeyGuardManageUtil_musicResume, "KeyGuardManageUtil_musicResume",
                      musicActive);
}

void DeviceServices::fireNativeFinish()
{
    EntryPoints::post(&EntryPointTable::Quorvath_nativeFinish, "Quorvath_nativeFinish");
}

bool DeviceServices::aes128(int mode, const std::vector<uint8_t>& data, const std::string& key, const std::string& iv,
                            std::vector<uint8_t>& out)
{
    if ((mode != 0 && mode != 1) || key.size() != 16 || iv.size() != 16) {
        return false;
    }
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!ctx ||
        EVP_CipherInit_ex(ctx.get(), EVP_aes_128_cbc(), nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                          reinterpret_cast<const unsigned char*>(iv.data()), mode == 0 ? 1 : 0) != 1) {
        return false;
    }
    std::vector<uint8_t> buf(data.size() + 16);
    int n = 0;
    int tail = 0;
    if (EVP_CipherUpdate(ctx.get(), buf.data(), &n, data.data(), static_cast<int>(data.size())) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), buf.data() + n, &tail) != 1) {
        return false;
    }
    buf.resize(static_cast<size_t>(n + tail));
    out = std::move(buf);
    return true;
}

int32_t DeviceServices::countCharacters(const std::string& text)
{
    int32_t n = 0;
    for (unsigned char c : text) {
        n += isContinuation(c) ? 0 : 1;
    }
    return n;
}

bool DeviceServices::substring(const std::string& text, int32_t start, int32_t count, std::string& out)
{
    if (start < 0 || count < 0) {
        return false;
    }
    // Byte offset of character `index`, or the text's size past its end.
    auto offsetOf = [&text](size_t from, int32_t index) {
        size_t pos = from;
        for (int32_t seen = 0; pos < text.size(); ++pos) {
            if (!isContinuation(static_cast<unsigned char>(text[pos])) && seen++ == index) {
                return pos;
            }
        }
        return text.size();
    };
    size_t begin = offsetOf(0, start);
    size_t end = offsetOf(begin, count);
    out = text.substr(begin, end - begin);
    return true;
}

} // namespace shell
