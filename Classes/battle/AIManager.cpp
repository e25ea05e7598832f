#include "battle/AIManager.h"

#include "battle/BattleCharacter.h"
#include "battle/BattleKinds.h"
#include "battle/RandomGenerator.h"
#include "battle/SkillManager.h"
#include "battle/SkillProcessBase.h"

namespace {

constexpr int kDangerPercent = 30;
constexpr int kEnemySkillChance = 30;

bool stands(const BattleCharacter* c) { return !c->isDied() && !c->getAlreadyEscaped(); }

bool inDanger(const BattleCharacter* c)
{
    savemonsterdata p = c->getParam();
    return p.now_hp * 100 <= p.max_hp * kDangerPercent;
}

// The standing combatant of the other side with the least HP; -1 when none.
int weakestFoe(BattleCharacter* actor, const std::vector<BattleCharacter*>& order)
{
    int best = -1;
    for (size_t i = 0; i < order.size(); ++i) {
        BattleCharacter* c = order[i];
        if (c->getIsFriend() != actor->getIsFriend() && stands(c) &&
            (best < 0 || c->getParam().now_hp < order[best]->getParam().now_hp)) {
            best = static_cast<int>(i);
        }
    }
    return best;
}

int positionOf(BattleCharacter* c, const std::vector<BattleCharacter*>& order)
{
    for (size_t i = 0; i < order.size(); ++i) {
        if (order[i] == c) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

AI_RESULT attack(int position) { return AI_RESULT{position < 0 ? 0 : position, BATTLE_ACTION_ATTACK, 0, 0}; }

// The first usable skill slot whose skill passes the filter, best by score; -1 when none.
template <typename Filter, typename Score>
int bestSkill(BattleCharacter* actor, const std::vector<BattleCharacter*>& order, Filter filter, Score score)
{
    int best = -1;
    int bestScore = 0;
    savemonsterdata p = actor->getParam();
    for (int slot = 0; slot < 4; ++slot) {
        if (p.skill[slot] <= 0) {
            continue;
        }
        const BATTLE_SKILL_PARAMETER& skill = SkillManager::sharedSkillManager()->getBattleSkillParam(p.skill[slot]);
        if (!filter(skill) || !SkillProcessBase::isUsable(skill, actor, order)) {
            continue;
        }
        if (best < 0 || score(skill) > bestScore) {
            best = slot;
            bestScore = score(skill);
        }
    }
    return best;
}

bool isDamage(const BATTLE_SKILL_PARAMETER& s) { return s.category == 0; }
bool isHeal(const BATTLE_SKILL_PARAMETER& s) { return s.category == 1 && !s.rebirthMark; }
bool isRevival(const BATTLE_SKILL_PARAMETER& s) { return s.rebirthMark; }
int damageValue(const BATTLE_SKILL_PARAMETER& s) { return s.master.value_enemy_1; }
int none(const BATTLE_SKILL_PARAMETER&) { return 0; }

// A heal on the first ally in danger, or a revival on the first fallen ally.
bool support(BattleCharacter* actor, const std::vector<BattleCharacter*>& order, bool revive, AI_RESULT& out)
{
    for (size_t i = 0; i < order.size(); ++i) {
        BattleCharacter* c = order[i];
        if (c->getIsFriend() != actor->getIsFriend() || c->getAlreadyEscaped()) {
            continue;
        }
        bool wanted = revive ? c->isDied() : !c->isDied() && inDanger(c);
        if (!wanted) {
            continue;
        }
        int slot = revive ? bestSkill(actor, order, isRevival, none) : bestSkill(actor, order, isHeal, none);
        if (slot >= 0) {
            out = AI_RESULT{static_cast<int>(i), BATTLE_ACTION_SKILL, slot, 0};
            return true;
        }
        return false;
    }
    return false;
}

} // namespace

AIManager* AIManager::sharedAIManager()
{
    static AIManager manager;
    return &manager;
}

AI_RESULT AIManager::getAction(int tactic, BattleCharacter* actor, const std::vector<BattleCharacter*>& order)
{
    int foe = weakestFoe(actor, order);
    AI_RESULT result = attack(foe);
    switch (tactic) {
    case VEHEMO: {
        int slot = bestSkill(actor, order, isDamage, damageValue);
        if (slot >= 0) {
            result = AI_RESULT{foe < 0 ? 0 : foe, BATTLE_ACTION_SKILL, slot, 0};
        }
        break;
    }
    case GUARDO:
        if (support(actor, order, true, result) || support(actor, order, false, result)) {
            break;
        }
        if (inDanger(actor)) {
            result = AI_RESULT{positionOf(actor, order), BATTLE_ACTION_DEFENSE, 0, 0};
        }
        break;
    case NOMAGO:
        break;
    default:  // STEADO, and commanded members acting on their own
        support(actor, order, false, result);
        break;
    }
    return result;
}

AI_RESULT AIManager::getActionSecond(int tactic, BattleCharacter* actor, const std::vector<BattleCharacter*>& order)
{
    return getAction(tactic == BATTLE_AI_NONE ? STEADO : tactic, actor, order);
}

AI_RESULT AIManager::getActionNoTarget(const AI_RESULT& recorded, BattleCharacter* actor,
                                       const std::vector<BattleCharacter*>& order)
{
    AI_RESULT result = recorded;
    if (recorded.actionType == BATTLE_ACTION_SKILL) {
        const BATTLE_SKILL_PARAMETER& skill =
            SkillManager::sharedSkillManager()->getBattleSkillParam(actor->getParam().skill[recorded.skillSlot & 3]);
        std::vector<BattleCharacter*> targets = SkillProcessBase::getTargets(skill, actor, nullptr, order);
        if (!targets.empty()) {
            result.targetPosition = positionOf(targets.front(), order);
            return result;
        }
        return attack(weakestFoe(actor, order));
    }
    if (recorded.actionType == BATTLE_ACTION_ATTACK) {
        result.targetPosition = weakestFoe(actor, order) < 0 ? 0 : weakestFoe(actor, order);
    }
    return result;
}

AI_RESULT AIManager::getActionEnemy(BattleCharacter* actor, const std::vector<BattleCharacter*>& order)
{
    savemonsterdata p = actor->getParam();
    float fleeChance = p.escape_ratio + actor->getAddEscapeRatio();
    if (RandomGenerator::getRandom(100) < fleeChance) {
        return AI_RESULT{positionOf(actor, order), BATTLE_ACTION_ESCAPE, 0, 0};
    }
    std::vector<int> foes;
    for (size_t i = 0; i < order.size(); ++i) {
        if (order[i]->getIsFriend() != actor->getIsFriend() && stands(order[i])) {
            foes.push_back(static_cast<int>(i));
        }
    }
    bool trySkill = RandomGenerator::getRandom(100) < kEnemySkillChance;
    int foe = foes.empty() ? 0 : foes[RandomGenerator::getRandom(static_cast<int>(foes.size()))];
    if (trySkill) {
        auto any = [](const BATTLE_SKILL_PARAMETER& s) { return s.category != 2 || s.master.condition_id_1 > 0; };
        int slot = bestSkill(actor, order, any, none);
        if (slot >= 0) {
            return AI_RESULT{foe, BATTLE_ACTION_SKILL, slot, 0};
        }
    }
    return attack(foe);
}
