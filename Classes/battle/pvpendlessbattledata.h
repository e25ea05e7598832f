#pragma once
// The state of one combatant kept between the rounds of an endless PvP run.

#include <vector>

namespace pvpendlessbattledata {

// One condition: the rest of its fields come from its master row when restored.
struct tmpconditiondata {
    int id = 0;
    int level = 0;
    int type = 0;
    int nowTurn = 0;
    int minTurn = 0;
    int value = 0;
};

struct tmpmonsterdata {
    int nowHp = 0;
    int nowMp = 0;
    int partyIndex = 0;
    int personalAI = 0;
    int unusedSkill = 0;
    bool actionCorrectSpeedSet = false;
    int actionCorrectSpeed = 0;
    bool completeAddConditionForProperty = false;
    std::vector<int> usedSkills;
    std::vector<tmpconditiondata> conditions;
};

}  // namespace pvpendlessbattledata
