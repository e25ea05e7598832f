#pragma once
// Whole-buffer zlib inflate.

#include <cstddef>
#include <vector>

namespace engine {

struct ZipUtils {
    // Output larger than this is refused.
    static const size_t kMaxInflatedSize = 64u << 20;
    // Inflates a complete zlib stream. False (out empty) when the stream is damaged, ends early
    // or would inflate beyond kMaxInflatedSize.
    static bool inflateMemory(const unsigned char* in, size_t length, std::vector<unsigned char>& out);
};

} // namespace engine
