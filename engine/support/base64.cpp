#include "engine/support/base64.h"

#include <cstdlib>

#include <openssl/evp.h>

namespace engine {

namespace {
size_t encodedLength(size_t n) { return (n + 2) / 3 * 4; }
} // namespace

int base64Encode(const unsigned char* in, unsigned int inLength, char** out)
{
    *out = static_cast<char*>(std::malloc(encodedLength(inLength) + 1));
    if (!*out) {
        return -1;
    }
    int n = inLength ? EVP_EncodeBlock(reinterpret_cast<unsigned char*>(*out), in, static_cast<int>(inLength)) : 0;
    (*out)[n] = '\0';
    return n;
}

std::string base64Encode(const std::string& bytes)
{
    std::string out(encodedLength(bytes.size()) + 1, '\0');
    int n = bytes.empty() ? 0
                          : EVP_EncodeBlock(reinterpret_cast<unsigned char*>(&out[0]),
                                            reinterpret_cast<const unsigned char*>(bytes.data()),
                                            static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

} // namespace engine
