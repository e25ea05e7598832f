#include "engine/support/md5.h"

#include <openssl/evp.h>

namespace engine {

MD5Digest md5(const void* data, size_t length)
{
    MD5Digest digest{};
    unsigned int size = 0;
    EVP_Digest(data, length, digest.data(), &size, EVP_md5(), nullptr);
    return digest;
}

MD5Digest md5(const std::string& bytes)
{
    return md5(bytes.data(), bytes.size());
}

std::string md5Hex(const std::string& bytes)
{
    MD5Digest d = md5(bytes);
    return hexLower(d.data(), d.size());
}

std::string hexLower(const unsigned char* bytes, size_t length)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (size_t i = 0; i < length; ++i) {
        out.push_back(digits[bytes[i] >> 4]);
        out.push_back(digits[bytes[i] & 0x0f]);
    }
    return out;
}

} // namespace engine
