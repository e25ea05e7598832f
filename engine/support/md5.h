#pragma once
// MD5 digests (request signatures need the real algorithm) and lower-case hex text.

#include <array>
#include <cstddef>
#include <string>

namespace engine {

using MD5Digest = std::array<unsigned char, 16>;

MD5Digest md5(const void* data, size_t length);
MD5Digest md5(const std::string& bytes);
// 32 lower-case hex digits of the digest of the bytes.
std::string md5Hex(const std::string& bytes);
// Two lower-case hex digits per byte.
std::string hexLower(const unsigned char* bytes, size_t length);

} // namespace engine
