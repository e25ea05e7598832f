#include "common/KvRandom.h"

#include <cstdint>

#include "engine/base/CCClock.h"

namespace {
// A full-period pair modulo 2^31 (odd addend, multiplier = 1 mod 4).
const uint32_t kMultiplier = 1103515245u;
const uint32_t kAddend = 12345u;
} // namespace

int KvRandom::m_seed = 0;

KvRandom::KvRandom(long seed)
{
    setSeed(seed);
}

KvRandom::KvRandom()
{
    setSeed(static_cast<long>(engine::Clock::wallSeconds()));
}

void KvRandom::setSeed(long seed)
{
    m_seed = static_cast<int>(static_cast<unsigned long>(seed) & 0x7fffffffUL);
}

int KvRandom::getSeed()
{
    return m_seed;
}

int KvRandom::next()
{
    uint32_t state = static_cast<uint32_t>(m_seed) * kMultiplier + kAddend;
    m_seed = static_cast<int>(state & 0x7fffffffu);
    return m_seed;
}
