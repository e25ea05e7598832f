#include "battle/BattleCalculation.h"

#include <cmath>

#include "battle/BattleCharacter.h"
#include "battle/ConditionManager.h"
#include "battle/RandomGenerator.h"
#include "battle/SkillManager.h"
#include "data/KvMasterDataManager.h"
#include "data/MasterPropertyData.h"
#include "data/MasterSkillData.h"

namespace {

constexpr int kPropertyMpFactor = 7;
constexpr int kPropertyCritical = 8;
constexpr int kPropertyCriticalLowHp = 9;

// Element MP properties in the order they are tried: {property, element}.
const int kElementProperties[][2] = {
    {18, 1}, {19, 5}, {20, 4}, {21, 2}, {22, 6}, {23, 7}, {24, 3}, {25, 8}, {17, 33},
};

int propertyValueOf(const savemonsterdata& actor, int propertyId)
{
    for (int p : actor.property) {
        if (p == propertyId && p != 0) {
            MasterPropertyData row;
            KvMasterDataManager::sharedMasterDataManager()->getPropertyData(propertyId, &row);
            return row.property_value_1;
        }
    }
    return -1;
}

} // namespace

int BattleCalculation::calcPropertyMp(const BATTLE_SKILL_PARAMETER& skill, BattleCharacter* actor, int cost)
{
    return calcPropertyMp(skill.master, actor->getParam(), cost);
}

int BattleCalculation::calcPropertyMp(const MasterSkillData& skill, const savemonsterdata& actor, int cost)
{
    if (skill.id_class != 1) {
        return cost;
    }
    for (const auto& pair : kElementProperties) {
        int value = skill.attribute_1 == pair[1] ? propertyValueOf(actor, pair[0]) : -1;
        if (value >= 0) {
            cost = static_cast<int>(std::floor(cost * static_cast<double>(value) / 100.0));
            break;
        }
    }
    int factor = propertyValueOf(actor, kPropertyMpFactor);
    if (factor >= 0) {
        cost = static_cast<int>(std::ceil(cost * static_cast<double>(factor) / 100.0));
    }
    return cost;
}

int BattleCalculation::calcSkillCorrectInt(const MasterSkillData& skill, const savemonsterdata& actor,
                                           const savemonsterdata&, int value, int row, bool friendSide)
{
    bool first = row != 2;
    int minInt = first ? skill.min_int_1 : skill.min_int_2;
    int maxInt = first ? skill.max_int_1 : skill.max_int_2;
    int low = friendSide ? (first ? skill.value_friend_1 : skill.value_friend_2)
                         : (first ? skill.value_enemy_1 : skill.value_enemy_2);
    int high = friendSide ? (first ? skill.value_friend_1_max : skill.value_friend_2_max)
                          : (first ? skill.value_enemy_1_max : skill.value_enemy_2_max);
    if (maxInt <= minInt || low <= 0 || high <= 0) {
        return value;
    }
    int wisdom = actor.intelli < minInt ? minInt : actor.intelli > maxInt ? maxInt : actor.intelli;
    double scaled = low + (high - low) * static_cast<double>(wisdom - minInt) / (maxInt - minInt);
    return static_cast<int>(std::floor(value * scaled / low));
}

bool BattleCalculation::isAvoid(BattleCharacter*, BattleCharacter*, int)
{
    return RandomGenerator::getRandom(100) < 5;
}

bool BattleCalculation::isAvoidByDazevail(BattleCharacter* attacker)
{
    if (!attacker->findConditionByProcess(ConditionManager::kProcessDazevail)) {
        return false;
    }
    return RandomGenerator::getRandom(100) < 50;
}

bool BattleCalculation::isCriticalHit(int, int bonusBits, const std::vector<int>&, const savemonsterdata&)
{
    int chance = 5;
    chance += (bonusBits & 1) ? 5 : 0;
    chance += (bonusBits & 2) ? 10 : 0;
    chance += (bonusBits & 4) ? 20 : 0;
    return RandomGenerator::getRandom(100) < chance;
}

float BattleCalculation::calcCriticalDamage(BattleCharacter* attacker, BattleCharacter*, int)
{
    return attacker->getParam().atk * 3.f / 2.f;
}

float BattleCalculation::calcAttackDamage(BattleCharacter* attacker, BattleCharacter* target, float a, float b,
                                          float c, bool)
{
    int base = attacker->getParam().atk - target->getParam().def / 2;
    int spread = 95 + RandomGenerator::getRandom(11);
    float damage = (base > 0 ? base : 0) * spread / 100.f * a * b * c;
    return target->getDoDefense() ? damage / 2.f : damage;
}

float BattleCalculation::calcPropertyDamage(BattleCharacter*, BattleCharacter*, float damage)
{
    return damage;
}

int BattleCalculation::criticalBonusBits(BattleCharacter* attacker)
{
    const savemonsterdata p = attacker->getParam();
    int bits = attacker->havingProperty(kPropertyCritical) ? 1 : 0;
    if (attacker->havingProperty(kPropertyCriticalLowHp)) {
        if (p.now_hp <= p.max_hp / 8) {
            bits |= 4;
        } else if (p.now_hp <= p.max_hp / 4) {
            bits |= 2;
        }
    }
    return bits;
}
