#pragma once
// A condition on a combatant (eight ints) and the record a resumed battle rebuilds for each
// combatant.

#include <vector>

struct CHARACTER_CONDITION {
    int value[8] = {0, 0, 0, 0, 0, 0, 0, 0};
};

struct CONTINUE_CHARACTER_DATA {
    bool isParty = false;
    bool isHelper = false;
    int actionIndex = 0;  // position in the action order
    int id = 0;           // inventory id (party) or enemy index (enemy)
    bool escaped = false;
    int nowHp = 0;
    int nowMp = 0;
    std::vector<CHARACTER_CONDITION> conditions;
    std::vector<int> usedSkills;
    int actionSpeed = 0;
    // The raid's additions.
    int supportIndex = 0;  // a helper's raid support slot
    bool doDefense = false;
    int tension = 0;
    bool isBack = false;   // a reserve member
    bool completeAddConditionForProperty = false;
    int seedForProperty = 0;
};
