#include "engine/base/CCClock.h"

#include <atomic>
#include <chrono>
#include <mutex>

namespace engine {

namespace {
struct ClockState {
    std::mutex mutex;
    double virtualSeconds = 0;
    int64_t wallBase = 0;
    int tzOffset = 0;
};

int64_t realNowMillis()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

ClockState& clockState()
{
    static ClockState* s = [] {
        auto* st = new ClockState();
        st->wallBase = realNowMillis();
        return st;
    }();
    return *s;
}

// Days from civil date (proleptic Gregorian), for a zone-independent mktime.
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d)
{
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}
} // namespace

double Clock::now()
{
    std::lock_guard<std::mutex> lock(clockState().mutex);
    return clockState().virtualSeconds;
}

void Clock::advance(double seconds)
{
    std::lock_guard<std::mutex> lock(clockState().mutex);
    if (seconds > 0) {
        clockState().virtualSeconds += seconds;
    }
}

void Clock::setWallClockBase(int64_t unixMillis)
{
    std::lock_guard<std::mutex> lock(clockState().mutex);
    // The wall clock reads the base at the current virtual time.
    clockState().wallBase = unixMillis - static_cast<int64_t>(clockState().virtualSeconds * 1000.0);
}

int64_t Clock::wallMillis()
{
    std::lock_guard<std::mutex> lock(clockState().mutex);
    return clockState().wallBase + static_cast<int64_t>(clockState().virtualSeconds * 1000.0);
}

time_t Clock::wallSeconds() { return static_cast<time_t>(wallMillis() / 1000); }

void Clock::wallTimeval(int64_t& seconds, int64_t& micros)
{
    int64_t ms = wallMillis();
    seconds = ms / 1000;
    micros = (ms % 1000) * 1000;
}

long Clock::processClock() { return static_cast<long>(now() * CLOCKS_PER_SEC); }

void Clock::setTimeZoneOffset(int seconds)
{
    std::lock_guard<std::mutex> lock(clockState().mutex);
    clockState().tzOffset = seconds;
}

int Clock::timeZoneOffset()
{
    std::lock_guard<std::mutex> lock(clockState().mutex);
    return clockState().tzOffset;
}

std::tm Clock::utcTime(time_t t)
{
    std::tm out{};
    gmtime_r(&t, &out);
    return out;
}

std::tm Clock::localTime(time_t t)
{
    std::tm out = utcTime(t + timeZoneOffset());
    out.tm_gmtoff = timeZoneOffset();
    return out;
}

time_t Clock::makeTime(const std::tm& t)
{
    // Normalise months outside 0..11 the way mktime does; days and seconds carry naturally.
    int64_t year = 1900 + t.tm_year + t.tm_mon / 12;
    int mon = t.tm_mon % 12;
    if (mon < 0) {
        mon += 12;
        --year;
    }
    int64_t days = daysFromCivil(year, static_cast<unsigned>(mon + 1), 1) + (t.tm_mday - 1);
    int64_t secs = days * 86400 + t.tm_hour * 3600LL + t.tm_min * 60LL + t.tm_sec;
    return static_cast<time_t>(secs - timeZoneOffset());
}

void Clock::reset()
{
    std::lock_guard<std::mutex> lock(clockState().mutex);
    clockState().virtualSeconds = 0;
    clockState().wallBase = realNowMillis();
    clockState().tzOffset = 0;
}

// ---------------------------------------------------------------------------

namespace {
struct RandomState {
    std::mutex mutex;
    uint64_t x48 = 0x1234ABCD330EULL;
    uint64_t arc = 0x9E3779B97F4A7C15ULL;
};
RandomState& randomState()
{
    static RandomState s;
    return s;
}
} // namespace

void Random::seed48(long seed)
{
    std::lock_guard<std::mutex> lock(randomState().mutex);
    randomState().x48 = ((static_cast<uint64_t>(static_cast<uint32_t>(seed)) << 16) | 0x330EULL) & 0xFFFFFFFFFFFFULL;
}

long Random::lrand48()
{
    std::lock_guard<std::mutex> lock(randomState().mutex);
    uint64_t& x = randomState().x48;
    x = (0x5DEECE66DULL * x + 0xBULL) & 0xFFFFFFFFFFFFULL;
    return static_cast<long>(x >> 17);
}

uint32_t Random::arc4random()
{
    std::lock_guard<std::mutex> lock(randomState().mutex);
    // splitmix64: a fixed, seedable stream in place of the platform's generator.
    uint64_t z = (randomState().arc += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
}

void Random::setArc4Seed(uint64_t seed)
{
    std::lock_guard<std::mutex> lock(randomState().mutex);
    randomState().arc = seed;
}

} // namespace engine
