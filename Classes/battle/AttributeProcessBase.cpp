#include "battle/AttributeProcessBase.h"

#include <cmath>

#include "battle/BattleCalculation.h"
#include "battle/BattleCharacter.h"
#include "battle/ConditionManager.h"
#include "battle/LeaderSkillManager.h"
#include "battle/RandomGenerator.h"
#include "battle/SkillManager.h"
#include "battle/pvp/PvpCSLogManager.h"
#include "data/KvMasterDataManager.h"
#include "data/MasterSkillAttributeResistanceData.h"
#include "data/MasterSkillAttributeResistancePatternData.h"
#include "data/MasterSkillData.h"

namespace {

struct Row {
    int attribute, valueFriend, valueEnemy, valueType, successRate, conditionId, processId, pattern;
    int turnMin, turnMax;
};

Row rowOf(const MasterSkillData& m, int n)
{
    if (n == 2) {
        return {m.attribute_2, m.value_friend_2, m.value_enemy_2, static_cast<int>(m.value_type_2),
                m.success_rate_2, m.condition_id_2, m.process_id_2, m.resistance_pattern_2,
                m.valid_turn_min_2, m.valid_turn_max_2};
    }
    return {m.attribute_1, m.value_friend_1, m.value_enemy_1, static_cast<int>(m.value_type_1),
            m.success_rate_1, m.condition_id_1, m.process_id_1, m.resistance_pattern_1, 0, 0};
}

constexpr int kProcessRevival = 4;

int ofMaximum(int value, int valueType, int maximum)
{
    return valueType == 1 ? static_cast<int>(std::floor(maximum * static_cast<double>(value) / 100.0)) : value;
}

} // namespace

int AttributeProcessBase::resistancePercent(const BattleCharacter* target, int attribute, int pattern)
{
    KvMasterDataManager* master = KvMasterDataManager::sharedMasterDataManager();
    MasterSkillAttributeResistanceData resistance;
    MasterSkillAttributeResistancePatternData patterns;
    if (attribute < 1 || attribute > MasterSkillAttributeResistanceData::kValues ||
        !master->getSkillAttributeResistanceData(target->getParam().resistance_id, &resistance) ||
        !master->getSkillAttributeResistancePatternData(pattern, &patterns)) {
        return 100;
    }
    int level = resistance.value_resistance[attribute - 1];
    if (level < 0 || level >= MasterSkillAttributeResistancePatternData::kLevels) {
        return 100;
    }
    return patterns.value_resistance_result[level];
}

ATTRIBUTE_RESULT AttributeProcessBase::execute(const BATTLE_SKILL_PARAMETER& skill, int n, BattleCharacter* actor,
                                               BattleCharacter* target)
{
    ATTRIBUTE_RESULT result;
    Row row = rowOf(skill.master, n);
    bool ownSide = actor->getIsFriend() == target->getIsFriend();
    bool revival = ownSide && row.processId == kProcessRevival;
    int value = ownSide ? row.valueFriend : row.valueEnemy;
    if (value <= 0 && row.conditionId <= 0 && !revival) {
        return result;
    }
    if (RandomGenerator::getRandom(101) > row.successRate) {
        result.code = ATTRIBUTE_RESULT::kMissed;
        return result;
    }
    savemonsterdata user = actor->getParam();
    savemonsterdata aim = target->getParam();
    if (revival) {
        if (!target->isDied()) {
            return result;
        }
        result.recovery = ofMaximum(value, row.valueType, aim.max_hp);
        result.recovery = result.recovery < 1 ? aim.max_hp : result.recovery;
        target->addHP(result.recovery);
        target->setIsRebirthNowTurn(true);
        result.code = ATTRIBUTE_RESULT::kHit;
        return result;
    }
    if (value > 0 && ownSide) {
        if (target->isDied() || aim.now_hp >= aim.max_hp) {
            return result;
        }
        int amount = ofMaximum(value, row.valueType, aim.max_hp);
        amount = BattleCalculation::calcSkillCorrectInt(skill.master, user, aim, amount, n, true);
        amount = amount * (95 + RandomGenerator::getRandom(11)) / 100;
        amount = LeaderSkillManager::sharedLeaderSkillManager()->getCorrectRecovery(
            actor->getExecuteLeaderSkillList(), user, amount);
        int before = aim.now_hp;
        target->addHP(amount);
        result.recovery = target->getParam().now_hp - before;
        result.code = ATTRIBUTE_RESULT::kHit;
    } else if (value > 0) {
        int percent = resistancePercent(target, row.attribute, row.pattern);
        if (percent <= 0) {
            result.code = ATTRIBUTE_RESULT::kNullified;
            return result;
        }
        int amount = ofMaximum(value, row.valueType, aim.max_hp);
        amount = BattleCalculation::calcSkillCorrectInt(skill.master, user, aim, amount, n, false);
        amount = amount * (95 + RandomGenerator::getRandom(11)) / 100 * percent / 100;
        result.damage = amount > 0 ? amount : 0;
        result.code = result.damage > 0 ? ATTRIBUTE_RESULT::kHit : ATTRIBUTE_RESULT::kNoEffect;
    }
    if (row.conditionId > 0) {
        if (ConditionManager::sharedConditionManager()->addCondition(target, row.conditionId, 1, actor->getPartyIndex(),
                                                                     row.turnMin, row.turnMax)) {
            result.conditionId = row.conditionId;
            result.code = ATTRIBUTE_RESULT::kHit;
        } else if (result.code != ATTRIBUTE_RESULT::kHit) {
            result.code = ATTRIBUTE_RESULT::kResisted;
        }
    }
    return result;
}

void AttributeProcessBase::setPvpDamageLog(const ATTRIBUTE_RESULT& result)
{
    PvpCSLogManager* log = PvpCSLogManager::battleLog();
    pvpcslog::damageinfo* record = log ? log->lastDamage() : nullptr;
    if (!record) {
        return;
    }
    switch (result.code) {
    case ATTRIBUTE_RESULT::kMissed:
        record->result = 1;
        break;
    case ATTRIBUTE_RESULT::kResisted:
        record->result = 3;
        break;
    case ATTRIBUTE_RESULT::kNullified:
        record->result = 4;
        break;
    default:
        record->result = 0;
        break;
    }
    record->hpDamage += result.damage;
}

void AttributeProcessBase::setPvpDamageConditionLog(int processType, bool added)
{
    PvpCSLogManager* log = PvpCSLogManager::battleLog();
    pvpcslog::damageinfo* record = log ? log->lastDamage() : nullptr;
    if (record) {
        (added ? record->addedConditions : record->removedConditions).push_back(processType);
    }
}
