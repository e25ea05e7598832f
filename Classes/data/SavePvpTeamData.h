#pragma once
// The AI settings of a PvP party (save section "pvpteam"), with its five member monsters.

#include "battle/savemonsterdata.h"

struct SavePvpTeamData {
    savemonsterdata members[5];
    int leaderAI = 5;
    int memberAI[4] = {5, 5, 5, 5};
    int spare[5] = {0, 0, 0, 0, 0};  // not read or written by the save data
};
