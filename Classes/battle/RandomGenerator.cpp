#include "battle/RandomGenerator.h"

int RandomGenerator::s_seed = 0;
std::mt19937 RandomGenerator::s_engine(0u);

void RandomGenerator::setSeed(int seed)
{
    s_seed = seed;
    s_engine.seed(static_cast<std::mt19937::result_type>(static_cast<unsigned>(seed)));
}

int RandomGenerator::getRandom()
{
    return static_cast<int>(s_engine() >> 1);
}

int RandomGenerator::getRandom(int n)
{
    int draw = getRandom();
    return n > 0 ? draw % n : 0;
}
