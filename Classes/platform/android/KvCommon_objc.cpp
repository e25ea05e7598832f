#include "platform/android/KvCommon_objc.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/base/CCLog.h"
#include "platform/android/JavaShell.h"

using shell::JValue;

namespace {

const char* const kCryptSignature = "(I[BLjava/lang/String;Ljava/lang/String;)[B";

std::unique_ptr<unsigned char[]> cryption(const char* method, int mode, const unsigned char* data, unsigned size,
                                          const char* key, const char* iv, unsigned* outLen)
{
    std::vector<uint8_t> input;
    if (data && size > 0) {
        input.assign(data, data + size);
    }
    JValue result = shell::ShellBridge::callStatic(
        "Crypt", method, kCryptSignature,
        {JValue::ofInt(mode), JValue::ofBytes(std::move(input)), JavaShell::text(key), JavaShell::text(iv)});
    if (result.type() != JValue::Type::Bytes) {
        return nullptr;
    }
    std::vector<uint8_t> bytes = result.asBytes();
    auto out = std::make_unique<unsigned char[]>(bytes.size() + 1);
    if (!bytes.empty()) {
        std::memcpy(out.get(), bytes.data(), bytes.size());
    }
    if (outLen) {
        *outLen = static_cast<unsigned>(bytes.size());
    }
    return out;
}

} // namespace

std::string KvCommon_objc::generateUUID() { return JavaShell::callText("UUIDUtil", "generateUUID"); }
std::string KvCommon_objc::getVersionString() { return JavaShell::callText("BuildInfo", "getVersionName"); }
std::string KvCommon_objc::getOSVersionString() { return JavaShell::callText("BuildInfo", "getOSVersion"); }
std::string KvCommon_objc::getDeviceString() { return JavaShell::callText("BuildInfo", "getModelName"); }
std::string KvCommon_objc::getMacAddress() { return JavaShell::callText("BuildInfo", "getMacAddress"); }
std::string KvCommon_objc::getSensor() { return JavaShell::callText("BuildInfo", "getSensor"); }
std::string KvCommon_objc::getFingerprint() { return JavaShell::callText("BuildInfo", "getFingerprint"); }
std::string KvCommon_objc::getUseragent() { return JavaShell::callText("BuildInfo", "getUseragent"); }

std::unique_ptr<unsigned char[]> KvCommon_objc::AES128Cryption(int mode, const unsigned char* data, unsigned size,
                                                               const char* key, const char* iv, unsigned* outLen)
{
    return cryption("crypt", mode, data, size, key, iv, outLen);
}

std::unique_ptr<unsigned char[]> KvCommon_objc::AES128Cryption_Userid(int mode, const unsigned char* data,
                                                                      unsigned size, const char* key, const char* iv,
                                                                      unsigned* outLen)
{
    return cryption("crypt_userid", mode, data, size, key, iv, outLen);
}

int KvCommon_objc::mblenWord(const char* text)
{
    return JavaShell::callInt("StringUtil", "count", "(Ljava/lang/String;)I", {JavaShell::text(text)});
}

std::string KvCommon_objc::mbSubstr(const char* text, int start, int length)
{
    return JavaShell::callText("StringUtil", "subString", "(Ljava/lang/String;II)Ljava/lang/String;",
                               {JavaShell::text(text), JValue::ofInt(start), JValue::ofInt(length)});
}

bool KvCommon_objc::createDirectoryByFullPath(const char* path)
{
    if (!path) {
        return false;
    }
    struct stat st;
    if (stat(path, &st) == 0) {
        return true;
    }
    return mkdir(path, 0755) == 0;
}

int KvCommon_objc::removeFileByFullPath(const char* path)
{
    return path ? unlink(path) : -1;
}

int KvCommon_objc::renameFileByFullPath(const char* from, const char* to)
{
    return from && to ? std::rename(from, to) : -1;
}

void KvCommon_objc::confirmFinishApplication()
{
    const char* const tag = "KvMailView_objc";
    engine::Log::write(engine::LogLevel::Debug, tag, "confirmFinishApplication");
    engine::Log::write(engine::LogLevel::Debug, tag, "call confirmFinishApplication");
    JavaShell::callOnObject("Quorvath", "getActivity", "confirmFinishApplication", JavaShell::kVoid);
}
