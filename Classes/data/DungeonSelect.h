#pragma once
// The dungeon about to be entered. For now: the chosen quest and area and the random seeds
// of the run.

#include <string>
#include <vector>

class DungeonSelect {
public:
    static std::string questId;  // decimal text
    static std::string areaId;   // decimal text
    static std::vector<int> stageRandomSeed;
    static int unitRandomSeed;
};
