#include "common/KvCommon.h"

#include <cstdint>

#include "common/KvRandom.h"

int KvCommon::getRandValue(int a, int b)
{
    if (b < a) {
        return a;
    }
    // 64-bit span: [0, 2^31 - 1] has 2^31 values.
    int64_t span = static_cast<int64_t>(b) - a + 1;
    return static_cast<int>(a + KvRandom::next() % span);
}
