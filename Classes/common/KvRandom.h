#pragma once
// The game's own random generator: a 31-bit linear congruential generator with one
// process-wide state that every draw advances (identity, scrambler, random helpers, scenes).
// Seeded from the clock at launch; separate from the C library's and the battle engine's.

class KvRandom {
public:
    explicit KvRandom(long seed);
    KvRandom();  // seeds with the current Unix time

    static void setSeed(long seed);  // keeps the low 31 bits
    static int getSeed();
    // Advances the state one step and returns it (0 to 2^31 - 1).
    static int next();

    static int m_seed;
};
