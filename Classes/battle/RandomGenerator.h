#pragma once
// The battle's random generator: a 32-bit Mersenne Twister shared by every rule of a battle, so
// that the same seed and the same commands give the same battle on every device and in replays.
// It is separate from the game's KvRandom and from the platform's random source.

#include <random>

class RandomGenerator {
public:
    // The last seed given (not the generator's position).
    static int getSeed() { return s_seed; }
    // Re-seeds the generator; its stream starts again from that seed.
    static void setSeed(int seed);
    // One draw: a non-negative 31-bit integer.
    static int getRandom();
    // draw mod n, 0 when n is not positive (one draw either way, so the stream's order is fixed).
    static int getRandom(int n);

private:
    static int s_seed;
    static std::mt19937 s_engine;
};
