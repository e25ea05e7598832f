#pragma once
// The rule formulas of a battle: MP costs after properties, the wisdom correction of a skill's
// value, avoidance, critical hits and the damage of a normal attack. Every chance draws from
// RandomGenerator, in the order the callers call them.

#include <vector>

#include "data/MasterSkillData.h"

struct BATTLE_SKILL_PARAMETER;
struct savemonsterdata;
class BattleCharacter;

class BattleCalculation {
public:
    // A skill of id class 1: cost x the actor's matching element property / 100 rounded down
    // (the first match counts), then x property 7 / 100 rounded up.
    static int calcPropertyMp(const BATTLE_SKILL_PARAMETER& skill, BattleCharacter* actor, int cost);
    static int calcPropertyMp(const MasterSkillData& skill, const savemonsterdata& actor, int cost);
    // The value of row n (1 or 2) scaled by the actor's wisdom between min_int_n and max_int_n,
    // from the row's value to its maximum; unchanged without a range or a value.
    static int calcSkillCorrectInt(const MasterSkillData& skill, const savemonsterdata& actor,
                                   const savemonsterdata& target, int value, int row, bool friendSide);

    // Draws: one each.
    static bool isAvoid(BattleCharacter* attacker, BattleCharacter* target, int kind);
    static bool isAvoidByDazevail(BattleCharacter* attacker);
    // 5 % plus 5 for bit 1, 10 for bit 2, 20 for bit 4.
    static bool isCriticalHit(int kind, int bonusBits, const std::vector<int>& leaders, const savemonsterdata& record);
    // The attacker's attack x 3 / 2, the defence ignored.
    static float calcCriticalDamage(BattleCharacter* attacker, BattleCharacter* target, int kind);
    // max(0, attack - defence / 2) x (95 + draw mod 11) / 100, halved on a defender; the factors
    // scale it and the flag is unused.
    static float calcAttackDamage(BattleCharacter* attacker, BattleCharacter* target, float a, float b, float c,
                                  bool flag);
    // Element properties for damage are not defined yet: the damage unchanged.
    static float calcPropertyDamage(BattleCharacter* attacker, BattleCharacter* target, float damage);
    // The critical bonus bits of an attacker: 1 for property 8; with property 9, 2 at a quarter
    // of its HP or less, 4 instead at an eighth or less.
    static int criticalBonusBits(BattleCharacter* attacker);
};
