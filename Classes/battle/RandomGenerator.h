#pragma once
// The battle's random generator. For now only its seed, which the dungeon file keeps.

class RandomGenerator {
public:
    static int getSeed() { return s_seed; }
    static void setSeed(int seed) { s_seed = seed; }

private:
    static int s_seed;
};
