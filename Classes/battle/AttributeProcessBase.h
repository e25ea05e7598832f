#pragma once
// One row of a skill acting on one target: damage on the other side, recovery or revival on
// the own side, and the row's condition on success. Chance draws from RandomGenerator.

#include <vector>

struct BATTLE_SKILL_PARAMETER;
class BattleCharacter;

// What one row did to one target.
struct ATTRIBUTE_RESULT {
    enum Code { kHit = 0, kNoEffect = 1, kMissed = 3, kResisted = 4, kNullified = 5 };
    int code = kNoEffect;
    int damage = 0;    // HP taken
    int recovery = 0;  // HP given
    int conditionId = 0;
};

class AttributeProcessBase {
public:
    // Row n (1 or 2) of the skill from the actor on the target; a row without values or a
    // condition does nothing (code kNoEffect, no draw).
    static ATTRIBUTE_RESULT execute(const BATTLE_SKILL_PARAMETER& skill, int row, BattleCharacter* actor,
                                    BattleCharacter* target);
    // The target's resistance percentage against the attribute under the skill's pattern; 100
    // when a row is missing.
    // The PvP check log: the result of a row on the last damage record (0/1 -> 0, 3 -> 1,
    // 4 -> 3, 5 -> 4) with its HP damage.
    static void setPvpDamageLog(const ATTRIBUTE_RESULT& result);
    // The PvP check log: a condition the hit gave (added) or took away, by its process type.
    static void setPvpDamageConditionLog(int processType, bool added);
    static int resistancePercent(const BattleCharacter* target, int attribute, int pattern);
};
