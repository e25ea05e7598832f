#pragma once
// The clocks the system reads. All of them follow the director's ticks, so a run can be
// repeated: virtual time (unscaled seconds since start), the wall clock (a base that tests
// may fix, plus virtual time), the process clock and the local time zone.

#include <cstdint>
#include <ctime>

namespace engine {

class Clock {
public:
    // Virtual seconds ticked so far (not affected by the scheduler's time scale).
    static double now();
    static void advance(double seconds);  // called by the director's tick

    // Wall clock: base (Unix ms) + virtual time. The default base is the real time at start.
    static void setWallClockBase(int64_t unixMillis);
    static int64_t wallMillis();
    static time_t wallSeconds();
    static void wallTimeval(int64_t& seconds, int64_t& micros);

    // The process clock in CLOCKS_PER_SEC units (virtual time), as clock() would report.
    static long processClock();

    // Local time zone as an offset east of UTC, in seconds.
    static void setTimeZoneOffset(int seconds);
    static int timeZoneOffset();
    static std::tm localTime(time_t t);      // like localtime(), in the injected zone
    static time_t makeTime(const std::tm& t); // like mktime(), in the injected zone
    static std::tm utcTime(time_t t);

    // Restores the defaults (used between tests).
    static void reset();
};

// Injectable random sources: lrand48/srand48-compatible and arc4random.
class Random {
public:
    static void seed48(long seed);   // as srand48
    static long lrand48();           // as lrand48, in [0, 2^31)
    static uint32_t arc4random();
    static void setArc4Seed(uint64_t seed);
};

} // namespace engine
