#pragma once
// JSON texts that once broke the reader: objects nested far past the depth limit (they
// overflowed the stack) and a number beyond a double's range (it threw).

#include <string>

namespace testing_support {

// {"a":{"a":...{}...}} with `depth` objects.
inline std::string nestedObjects(size_t depth)
{
    std::string text;
    text.reserve(depth * 6 + 2);
    for (size_t i = 0; i < depth; ++i) {
        text += "{\"a\":";
    }
    text += "{}";
    text.append(depth, '}');
    return text;
}

// The texts every JSON reader of outside or stored input must refuse without crashing.
inline const char* const kOutOfRangeNumber = "{\"a\":1e400}";
inline const size_t kFarTooDeep = 100000;

} // namespace testing_support
