#include "battle/SkillProcessBase.h"

#include "battle/BattleCalculation.h"
#include "battle/BattleCharacter.h"
#include "battle/LeaderSkillManager.h"
#include "battle/SkillManager.h"
#include "battle/BattleManager.h"
#include "battle/pvp/PvpCSLogManager.h"
#include "data/KvMasterDataManager.h"
#include "data/MasterConditionData.h"

namespace {

constexpr int kProcessWholeMp = 11;

bool stands(const BattleCharacter* c) { return !c->isDied() && !c->getAlreadyEscaped(); }

} // namespace

int SkillProcessBase::calcUseMp(const BATTLE_SKILL_PARAMETER& skill, BattleCharacter* actor)
{
    savemonsterdata record = actor->getParam();
    if (skill.master.process_id_1 == kProcessWholeMp || skill.master.process_id_2 == kProcessWholeMp) {
        return record.now_mp;
    }
    if (skill.useMpType == 1) {
        return skill.useMp / 100 * record.now_mp;
    }
    int cost = BattleCalculation::calcPropertyMp(skill, actor, skill.useMp);
    return LeaderSkillManager::sharedLeaderSkillManager()->getCorrectUseMp(actor->getExecuteLeaderSkillList(), record,
                                                                           cost);
}

bool SkillProcessBase::isUsable(const BATTLE_SKILL_PARAMETER& skill, BattleCharacter* actor,
                                const std::vector<BattleCharacter*>& order)
{
    if (skill.id <= 0 || actor->getUseSkillType(skill.id) != 0 || actor->getParam().now_mp < calcUseMp(skill, actor)) {
        return false;
    }
    return !getTargets(skill, actor, nullptr, order).empty();
}

std::vector<BattleCharacter*> SkillProcessBase::getTargets(const BATTLE_SKILL_PARAMETER& skill,
                                                           BattleCharacter* actor, BattleCharacter* chosen,
                                                           const std::vector<BattleCharacter*>& order)
{
    std::vector<BattleCharacter*> targets;
    bool fallenAllies = skill.rebirthMark;
    auto enemyOf = [actor](const BattleCharacter* c) { return c->getIsFriend() != actor->getIsFriend(); };
    auto allyAims = [&](const BattleCharacter* c) {
        return !enemyOf(c) && !c->getAlreadyEscaped() && (fallenAllies ? c->isDied() : !c->isDied());
    };
    switch (skill.targetClass) {
    case 1:
        if (chosen && enemyOf(chosen) && stands(chosen)) {
            targets.push_back(chosen);
            break;
        }
        for (BattleCharacter* c : order) {
            if (enemyOf(c) && stands(c)) {
                targets.push_back(c);
                break;
            }
        }
        break;
    case 2:
        for (BattleCharacter* c : order) {
            if (enemyOf(c) && stands(c)) {
                targets.push_back(c);
            }
        }
        break;
    case 3:
        targets.push_back(actor);
        break;
    case 4:
        if (chosen && allyAims(chosen)) {
            targets.push_back(chosen);
            break;
        }
        for (BattleCharacter* c : order) {
            if (allyAims(c)) {
                targets.push_back(c);
                break;
            }
        }
        break;
    case 5:
        for (BattleCharacter* c : order) {
            if (allyAims(c)) {
                targets.push_back(c);
            }
        }
        break;
    default:
        for (BattleCharacter* c : order) {
            if (stands(c)) {
                targets.push_back(c);
            }
        }
        break;
    }
    return targets;
}

ATTRIBUTE_RESULT SkillProcessBase::doAttributeProcess(const BATTLE_SKILL_PARAMETER& skill, BattleCharacter* actor,
                                                      BattleCharacter* target)
{
    PvpCSLogManager* log = PvpCSLogManager::battleLog();
    if (log) {
        log->addDamage(target->getIsFriend() == log->getIsAttackerSide(), target->getPartyIndex(),
                       BattleManager::sharedBattleManager()->getCombinationManager()->comboCount);
    }
    ATTRIBUTE_RESULT total = AttributeProcessBase::execute(skill, 1, actor, target);
    ATTRIBUTE_RESULT second = AttributeProcessBase::execute(skill, 2, actor, target);
    total.damage += second.damage;
    total.recovery += second.recovery;
    if (second.conditionId > 0) {
        total.conditionId = second.conditionId;
    }
    if (second.code == ATTRIBUTE_RESULT::kHit) {
        total.code = ATTRIBUTE_RESULT::kHit;
    }
    if (log) {
        AttributeProcessBase::setPvpDamageLog(total);
        MasterConditionData condition;
        if (total.conditionId > 0 &&
            KvMasterDataManager::sharedMasterDataManager()->getConditionData(total.conditionId, &condition)) {
            AttributeProcessBase::setPvpDamageConditionLog(static_cast<int>(condition.process_id), true);
        }
    }
    return total;
}
