#pragma once
// The AI settings of a PvP party (save section "pvpteam"), with its five member monsters.

#include "data/savemonsterdata.h"

struct SavePvpTeamData {
    savemonsterdata members[5];
    int leaderAI = 5;
    int memberAI[4] = {5, 5, 5, 5};
    int unusedSkill[5] = {0, 0, 0, 0, 0};  // the skill slot each member leaves unused; not in the save data

    // The tactic of member 0 (the leader) to 4; 5 for a member out of range.
    int strategy(int member) const
    {
        return member == 0 ? leaderAI : member > 0 && member < 5 ? memberAI[member - 1] : 5;
    }
    void setStrategy(int member, int tactic)
    {
        if (member == 0) {
            leaderAI = tactic;
        } else if (member > 0 && member < 5) {
            memberAI[member - 1] = tactic;
        }
    }
};
