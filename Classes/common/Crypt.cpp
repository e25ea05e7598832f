#include "common/Crypt.h"

#include <openssl/evp.h>

#include <cstring>

#include "engine/support/md5.h"

void Crypt::getSHA1(const char* text, char* out)
{
    const char* input = text ? text : "";
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(input, std::strlen(input), digest, &length, EVP_sha1(), nullptr) != 1) {
        length = 0;
    }
    std::string hex = engine::hexLower(digest, length);
    std::memcpy(out, hex.c_str(), hex.size() + 1);
}
