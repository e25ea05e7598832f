#include "common/KvCommon.h"

#include <cstdint>

#include "common/KvRandom.h"

int KvCommon::getRandValue(int a, int b)
{
    if (b < a) {
        return a;
    }
    // Scaled from the high bits: the generator's low bits repeat with short periods (the
    // lowest one alternates), so a plain modulo would alternate too. [0, 2^31 - 1] spans 2^31.
    int64_t span = static_cast<int64_t>(b) - a + 1;
    return static_cast<int>(a + ((static_cast<int64_t>(KvRandom::next()) * span) >> 31));
}
