#include "data/DungeonSelect.h"

std::string DungeonSelect::questId;
std::string DungeonSelect::areaId;
std::vector<int> DungeonSelect::stageRandomSeed;
int DungeonSelect::unitRandomSeed = 0;
