#include "battle/RandomGenerator.h"

int RandomGenerator::s_seed = 0;
