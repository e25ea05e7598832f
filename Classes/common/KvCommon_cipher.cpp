#include "common/KvCommon.h"

#include <zlib.h>

#include <cstdio>
#include <cstring>

#include "common/KvRandom.h"
#include "common/KvSettings.h"
#include "platform/android/KvCommon_objc.h"

namespace {

const char* const kHex = "0123456789abcdef";
const int kEncodeMaxBytes = 250;

char hexDigit(int v) { return kHex[v & 15]; }

// The top four of the generator's 31 bits: its low four bits repeat every 16 draws, which
// would make every IV the same sequence.
int randomNibble() { return KvRandom::next() >> 27; }

char randomHexDigit() { return hexDigit(randomNibble()); }

int hexValue(char c)
{
    const char* p = c ? std::strchr(kHex, c) : nullptr;
    return p ? static_cast<int>(p - kHex) : -1;
}

unsigned char scramblerOffset()
{
    return static_cast<unsigned char>(KvSettings::getNumber(KvSetting::ScramblerOffset));
}

} // namespace

std::unique_ptr<unsigned char[]> KvCommon::AES128Encode(const unsigned char* data, unsigned size, const char* key,
                                                        const char* iv, unsigned* outLen)
{
    return KvCommon_objc::AES128Cryption(0, data, size, key, iv, outLen);
}

std::unique_ptr<unsigned char[]> KvCommon::AES128Decode(const unsigned char* data, unsigned size, const char* key,
                                                        const char* iv, unsigned* outLen)
{
    return KvCommon_objc::AES128Cryption(1, data, size, key, iv, outLen);
}

std::unique_ptr<unsigned char[]> KvCommon::AES128Encode_Userid(const unsigned char* data, unsigned size,
                                                               const char* key, const char* iv, unsigned* outLen)
{
    return KvCommon_objc::AES128Cryption_Userid(0, data, size, key, iv, outLen);
}

std::array<unsigned char, 16> KvCommon::generateIv()
{
    std::array<unsigned char, 16> iv;
    for (unsigned char& v : iv) {
        v = static_cast<unsigned char>(randomNibble());
    }
    return iv;
}

std::string KvCommon::generateIvString()
{
    std::string text;
    for (unsigned char v : generateIv()) {
        text += hexDigit(v);
    }
    return text;
}

std::string KvCommon::hextostr(const unsigned char* bytes)
{
    std::string text;
    for (int i = 0; i < 16; ++i) {
        text += hexDigit(bytes[i] >> 4);
        text += hexDigit(bytes[i]);
    }
    return text;
}

std::string KvCommon::encode(const char* data, int n)
{
    // The server reads at most this many bytes; longer input is refused, not cut.
    if (n < 0 || n > kEncodeMaxBytes || (!data && n > 0)) {
        return "";
    }
    char count[8];
    std::snprintf(count, sizeof count, "%04x", n);
    std::string text = count;
    const unsigned char offset = scramblerOffset();
    for (int i = 0; i < n; ++i) {
        text += randomHexDigit();
        text += randomHexDigit();
        text += static_cast<char>(static_cast<unsigned char>(data[i]) + offset);
        text += randomHexDigit();
    }
    return text + generateIvString();
}

std::string KvCommon::decode(const char* text, int maxLen)
{
    size_t length = text ? std::strlen(text) : 0;
    if (length < 4) {
        return "";
    }
    int count = 0;
    for (int i = 0; i < 4; ++i) {
        int v = hexValue(text[i]);
        if (v < 0) {
            return "";
        }
        count = count * 16 + v;
    }
    const unsigned char offset = scramblerOffset();
    std::string out;
    for (int i = 0; i < count && i < maxLen; ++i) {
        size_t pos = 6 + 4 * static_cast<size_t>(i);
        if (pos >= length) {
            break;
        }
        out += static_cast<char>(static_cast<unsigned char>(text[pos]) - offset);
    }
    return out;
}

int KvCommon::crc32(const char* data, int len)
{
    uLong crc = ::crc32(0L, Z_NULL, 0);
    if (data && len > 0) {
        crc = ::crc32(crc, reinterpret_cast<const Bytef*>(data), static_cast<uInt>(len));
    }
    return static_cast<int>(static_cast<uint32_t>(crc));
}
