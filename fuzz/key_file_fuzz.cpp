// Fuzz target for the key files "001.bin" (user id and device UUID) and "010.bin" (session
// id). Even first bytes give the file as is; odd ones a well-formed envelope (IV and the
// ciphertext of the rest), so that the plaintext's length-prefixed texts are reached.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "common/KvCommon.h"
#include "common/KvSettings.h"
#include "engine/platform/CCFileUtils.h"
#include "shell/Shell.h"
#include "shell/ShellBridge.h"

namespace {

const char* const kKey = "0123456789abcdef";
const char* const kIv = "fedcba9876543210";

void setUp()
{
    static bool done = false;
    if (!done) {
        shell::Shell::install();
        KvSettings::set(KvSetting::UserIdCryptKey, std::string(kKey));
        engine::CCFileUtils::sharedFileUtils()->setWritablePath(fuzz::scratchFolder());
        done = true;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    setUp();
    fuzz::quietLog();
    shell::ShellBridge::clearCalls();  // the stand-in records every cipher call
    if (size < 1) {
        return 0;
    }
    std::string file = fuzz::text(data + 1, size - 1);
    if (data[0] % 2) {
        unsigned length = 0;
        auto cipher = KvCommon::AES128Encode(data + 1, static_cast<unsigned>(size - 1), kKey, kIv, &length);
        fuzz::check(cipher != nullptr);
        file = kIv + std::string(reinterpret_cast<const char*>(cipher.get()), length);
    }
    fuzz::writeFile(fuzz::scratchFolder() + "001.bin", file);
    fuzz::writeFile(fuzz::scratchFolder() + "010.bin", file);
    KvCommon::clearUserId();
    KvCommon::loadUserKeyData();
    std::string sid = KvCommon::loadSidData();
    fuzz::check(sid.size() <= file.size());
    fuzz::check(KvCommon::getUserId().size() + KvCommon::getUUID().size() <= file.size());
    return 0;
}
