// The turn sequence: each actor's start, its command or AI decision, its motion and effects,
// the end of its turn and of the round, and the outcome. Every step that waits runs the next
// one from a callback on ticked time.

#include "battle/BattleManager.h"

#include <cmath>
#include <cstdio>

#include "battle/BattleCalculation.h"
#include "battle/BattleCharacter.h"
#include "battle/BattleKinds.h"
#include "battle/BattleSequenceDelegate.h"
#include "battle/ConditionManager.h"
#include "battle/CriticalEffect.h"
#include "battle/LeaderSkillManager.h"
#include "battle/RandomGenerator.h"
#include "battle/SkillProcessBase.h"
#include "battle/pvp/PvpCSLogManager.h"
#include "battle/ToolManager.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterConditionData.h"
#include "data/MasterEnemyData.h"
#include "data/MasterMonsterData.h"
#include "map/DungeonMapRecords.h"
#include "map/PlayingDungeonManager.h"

namespace {

const char* const kStartKey = "startBattle";
const char* const kNextKey = "doNext";
const char* const kSkillNextKey = "doSkillNext";
const char* const kToolKey = "useTool";
const char* const kEscapeKey = "escapeFailedEnd";

constexpr int kCommandAttack = 0;
constexpr int kCommandDefense = 1;
constexpr int kCommandSkill = 2;
constexpr int kCommandTool = 3;
constexpr int kCommandEscape = 5;

constexpr int kMotionAttack = 1;
constexpr int kMotionSkill = 2;
constexpr int kMotionPoseEnd = 4;
constexpr int kMotionEscape = 5;
constexpr int kMotionFellow = 6;

constexpr int kEscapeFailedTime = 1;

bool stands(const BattleCharacter* c) { return !c->isDied() && !c->getAlreadyEscaped(); }

int indexIn(const std::vector<BattleCharacter*>& list, const BattleCharacter* c)
{
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i] == c) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace

// ---- Start of each actor ----

void BattleManager::startBattle()
{
    unschedule(kStartKey);
    const std::vector<BattleCharacter*>& all = order();
    if (m_outcome == kLost) {
        // A revival: the battle goes on where the defeat was reported.
        bool revived = false;
        for (BattleCharacter* c : party()) {
            revived = revived || stands(c);
        }
        if (!revived) {
            return;
        }
        m_outcome = kRunning;
        m_reportedDead.clear();
    }
    if (m_outcome != kRunning || all.empty()) {
        if (all.empty() || foes().empty()) {
            isWinOrLose();
        }
        return;
    }
    if (m_turnNo == 0) {
        m_turnNo = 1;
        startRound();
        // No preemptive strike: the check never succeeds.
        showOpeningMessage();
    }
    if (isWinOrLose()) {
        return;
    }
    // Skip the fallen, the fled and those revived this round; at most two rounds' worth.
    BattleCharacter* actor = nullptr;
    for (size_t guard = 0; guard <= 2 * all.size() + 1; ++guard) {
        BattleCharacter* c = all[static_cast<size_t>(m_actionIndex) % all.size()];
        if (stands(c) && !c->getIsRebirthNowTurn()) {
            actor = c;
            break;
        }
        actionCharacterIndexIncrement(false);
    }
    if (!actor) {
        return;
    }
    startAction(actor);
}

void BattleManager::showOpeningMessage()
{
    std::vector<BattleCharacter*> enemies = foes();
    bool oneKind = !enemies.empty();
    for (BattleCharacter* e : enemies) {
        oneKind = oneKind && e->getParam().serialid == enemies.front()->getParam().serialid;
    }
    if (enemies.size() == 1) {
        setMessage(4, m_firstEnemyName);
    } else if (oneKind) {
        setMessage(2, m_firstEnemyName);
    } else {
        setMessage(3, m_firstEnemyName);
    }
}

void BattleManager::startAction(BattleCharacter* actor)
{
    m_actor = actor;
    if (!m_prologueDone) {
        m_prologueDone = true;
        ConditionManager* conditions = ConditionManager::sharedConditionManager();
        PvpCSLogManager* log = PvpCSLogManager::battleLog();
        for (int id : actor->conditionUpdate(ConditionManager::kTimingActionStart, false)) {
            setMessage(conditions->getEndMessage(id, actor->getDisplayName()));
            MasterConditionData row;
            if (log && KvMasterDataManager::sharedMasterDataManager()->getConditionData(id, &row)) {
                log->getCSLog().endedConditions.push_back(static_cast<int>(row.process_id));
            }
        }
        for (const std::string& text : conditions->showPrevActionmessage(actor)) {
            setMessage(text);
        }
    }
    if (actor->prevActionStart(m_actionOrder, this)) {
        return;  // its effect's end starts this step again
    }
    int count = calcActionCount(actor);
    actor->setActionCount(count);
    if (count < 1) {
        actor->exitAction(m_tactic != 5);
        after(kNextKey, kRetryTime, [this] { doNext(); });
        return;
    }
    if (actor->getIsFriend()) {
        actor->selected();
    }
    commandActor(actor);
}

void BattleManager::commandActor(BattleCharacter* actor)
{
    const std::vector<BattleCharacter*>& all = order();
    if (actor->getIsFriend() && actor->getPersonalAI() == BATTLE_AI_NONE) {
        m_waitingCommand = true;
        setMessage(1, actor->getDisplayName());
        if (m_delegate) {
            m_delegate->battleNextActionEvent(actor);
        }
        return;
    }
    AIManager* ai = AIManager::sharedAIManager();
    runAction(actor, actor->getIsFriend() ? ai->getAction(actor->getPersonalAI(), actor, all)
                                          : enemyAction(actor, false));
}

AI_RESULT BattleManager::enemyAction(BattleCharacter* actor, bool)
{
    return AIManager::sharedAIManager()->getActionEnemy(actor, order());
}

void BattleManager::runAction(BattleCharacter* actor, const AI_RESULT& action)
{
    const std::vector<BattleCharacter*>& all = order();
    int position = action.targetPosition < 0 ? 0 : action.targetPosition;
    BattleCharacter* target = position < static_cast<int>(all.size()) ? all[position] : actor;
    switch (action.actionType) {
    case BATTLE_ACTION_DEFENSE:
        defend(actor);
        break;
    case BATTLE_ACTION_SKILL:
        skillOn(actor, target, action.skillSlot);
        break;
    case BATTLE_ACTION_ESCAPE:
        m_actor = actor;
        actor->setActionCount(0);
        actor->doEscape(this);
        break;
    default:
        attackOn(actor, target);
        break;
    }
}

// ---- Commands ----

void BattleManager::logPvpAction(BattleCharacter* actor, int tactic, int action, int skillSlot)
{
    PvpCSLogManager* log = PvpCSLogManager::getInstance();
    if (!log) {
        return;
    }
    pvpcslog::pvpcslog& entry = log->getCSLog();
    entry.actorPartyIndex = actor->getPartyIndex();
    entry.actorAttackerSide = actor->getIsFriend() == log->getIsAttackerSide();
    entry.conditionCaused = false;
    entry.tactic = tactic;
    entry.actionCount = actor->getActionCount();
    entry.actionType = action;
    if (action == BATTLE_ACTION_SKILL) {
        entry.skillSlot = skillSlot;
    }
}

bool BattleManager::givePlayerCommand(BattleCharacter* actor, const AI_RESULT& choice)
{
    const std::vector<BattleCharacter*>& all = order();
    int position = choice.targetPosition < 0 ? 0 : choice.targetPosition;
    BattleCharacter* target = position < static_cast<int>(all.size()) ? all[position] : actor;
    m_waitingCommand = true;
    switch (choice.actionType) {
    case BATTLE_ACTION_DEFENSE:
        commandDefenseSelected();
        return true;
    case BATTLE_ACTION_SKILL:
        commandSkillSelected(target, choice.skillSlot);
        return true;
    case BATTLE_ACTION_ATTACK:
        commandAttackSelected(target);
        return true;
    default:
        m_waitingCommand = false;
        actor->setActionCount(0);
        after(kNextKey, kRetryTime, [this] { doNext(); });
        return false;
    }
}

bool BattleManager::acceptCommand(int kind)
{
    if (!m_waitingCommand || !m_actor) {
        return false;
    }
    m_waitingCommand = false;
    m_commandKind = kind;
    return true;
}

void BattleManager::commandAttackSelected(BattleCharacter* target)
{
    if (!acceptCommand(kCommandAttack)) {
        return;
    }
    if (collectsCommands()) {
        updateCharacterActionInfo(BATTLE_ACTION_ATTACK, target ? indexIn(order(), target) : -1, -1);
        return;
    }
    attackOn(m_actor, target);
}

void BattleManager::commandDefenseSelected()
{
    if (!acceptCommand(kCommandDefense)) {
        return;
    }
    if (collectsCommands()) {
        updateCharacterActionInfo(BATTLE_ACTION_DEFENSE, -1, -1);
        return;
    }
    defend(m_actor);
}

void BattleManager::commandSkillSelected(BattleCharacter* target, int skillSlot)
{
    if (!acceptCommand(kCommandSkill)) {
        return;
    }
    if (collectsCommands()) {
        updateCharacterActionInfo(BATTLE_ACTION_SKILL, target ? indexIn(order(), target) : -1, skillSlot);
        return;
    }
    skillOn(m_actor, target, skillSlot);
}

void BattleManager::commandToolSelected(BattleCharacter* target, int toolIndex, engine::CCNode* toolNode)
{
    if (acceptCommand(kCommandTool)) {
        useTool(target, toolIndex, toolNode);
    }
}

void BattleManager::doUseToolForTargetAll(int toolIndex)
{
    if (acceptCommand(kCommandTool)) {
        useTool(nullptr, toolIndex, nullptr);
    }
}

void BattleManager::commandEscapeSelected()
{
    if (!acceptCommand(kCommandEscape)) {
        return;
    }
    m_escapeSucceeded = m_surelyEscaped || RandomGenerator::getRandom(100) < m_escapeRate;
    m_actor->setActionCount(0);
    m_actor->doEscape(this);
}

void BattleManager::commandAttackSelectedForAI(BattleCharacter* target)
{
    m_waitingCommand = false;
    if (m_actor) {
        attackOn(m_actor, target);
    }
}

void BattleManager::commandDefenseSelectedForAI()
{
    m_waitingCommand = false;
    if (m_actor) {
        defend(m_actor);
    }
}

void BattleManager::commandSkillSelectedForAI(BattleCharacter* target, int skillSlot)
{
    m_waitingCommand = false;
    if (m_actor) {
        skillOn(m_actor, target, skillSlot);
    }
}

void BattleManager::commandSetAI(int tactic)
{
    m_tactic = tactic;
    for (BattleCharacter* c : party()) {
        c->setPersonalAI(tactic);
        c->setIsAIMode(tactic != BATTLE_AI_NONE);
        if (tactic == BATTLE_AI_NONE) {
            c->unsetFlameAI();
        } else {
            c->setFlameAI();
        }
    }
    if (m_waitingCommand && tactic != BATTLE_AI_NONE && m_actor && !collectsCommands()) {
        m_waitingCommand = false;
        runAction(m_actor, AIManager::sharedAIManager()->getAction(tactic, m_actor, order()));
    }
}

void BattleManager::commandSetPersonalAI(int tactic, BattleCharacter* member)
{
    if (member) {
        member->setPersonalAI(tactic);
    }
    bool byTactic = tactic != BATTLE_AI_NONE;
    for (BattleCharacter* c : party()) {
        c->setIsAIMode(byTactic);
        if (!byTactic) {
            c->setPersonalAI(BATTLE_AI_NONE);
        }
    }
    if (m_waitingCommand && byTactic && m_actor && !collectsCommands()) {
        m_waitingCommand = false;
        runAction(m_actor, AIManager::sharedAIManager()->getAction(m_actor->getPersonalAI(), m_actor, order()));
    }
}

void BattleManager::commandSetPersonalAI(int tactic, const std::vector<BattleCharacter*>& members)
{
    for (BattleCharacter* member : members) {
        commandSetPersonalAI(tactic, member);
    }
}

void BattleManager::commandFellow()
{
    if (!m_fellow) {
        if (m_delegate) {
            m_delegate->battleFellowEndEvent();
        }
        return;
    }
    setMessage(28, m_fellow->getDisplayName());
    m_fellow->doFellow(this);
}

// ---- Actions ----

void BattleManager::attackOn(BattleCharacter* actor, BattleCharacter* target)
{
    m_actor = actor;
    m_attackTarget = target;
    m_skillSlot = -1;
    SkillManager::sharedSkillManager()->clearExecution();
    actor->setActionCount(actor->getActionCount() - 1);
    actor->doAttack(this);
}

void BattleManager::defend(BattleCharacter* actor)
{
    m_actor = actor;
    m_skillSlot = -1;
    SkillManager::sharedSkillManager()->clearExecution();
    actor->setActionCount(actor->getActionCount() - 1);
    actor->setDoDefense(true);
    setMessage(20, actor->getDisplayName());
    after(kNextKey, kRetryTime, [this] { motionEnded(kMotionPoseEnd); });
}

void BattleManager::skillOn(BattleCharacter* actor, BattleCharacter* target, int slot)
{
    m_actor = actor;
    m_skillTarget = target;
    m_skillSlot = slot;
    m_skill = SkillManager::sharedSkillManager()->getBattleSkillParam(actor->getParam().skill[slot & 3]);
    actor->setActionCount(actor->getActionCount() - 1);
    m_skillSealed = actor->getUseSkillType(m_skill.id) == 3;
    m_skillUsable = !m_skillSealed && SkillProcessBase::isUsable(m_skill, actor, order());
    actor->doSkill(this);
}

void BattleManager::motionEnded(int motion)
{
    if (!m_actor && motion != kMotionFellow) {
        return;
    }
    switch (motion) {
    case kMotionAttack:
        setAttackResult();
        break;
    case kMotionSkill:
        if (PvpCSLogManager* log = PvpCSLogManager::battleLog()) {
            log->getCSLog().sealed = m_skillSealed;
            log->getCSLog().usable = !m_skillSealed && m_skillUsable;
            log->getCSLog().skillSlot = m_skillSlot;
        }
        if (m_skillSealed) {
            m_skillSealed = false;
            setMessage(36, m_actor->getDisplayName());
            m_actor->exitAction(true);
            after(kNextKey, kRetryTime, [this] { doNext(); });
        } else if (m_skillUsable) {
            int cost = SkillProcessBase::calcUseMp(m_skill, m_actor);
            m_actor->addMP(-cost);
            if (PvpCSLogManager* log = PvpCSLogManager::battleLog()) {
                log->getCSLog().usedMp = cost;
            }
            SkillManager::sharedSkillManager()->startExecution(m_skill);
            setMessage(SkillManager::sharedSkillManager()->getSkillUseMessage(m_skill, m_actor->getDisplayName()));
            doSkill();
        } else {
            setMessage(35, m_actor->getDisplayName());
            m_actor->exitAction(true);
            after(kNextKey, kRetryTime, [this] { doNext(); });
        }
        break;
    case kMotionPoseEnd:
        m_actor->exitAction(true);
        after(kNextKey, kRetryTime, [this] { doNext(); });
        break;
    case kMotionEscape:
        if (m_actor->getIsFriend()) {
            finishEscape(m_escapeSucceeded);
        } else {
            m_actor->setAlreadyEscaped(true);
            setMessage(0, m_actor->getDisplayName() + " fled");
            after(kNextKey, kRetryTime, [this] { doNext(); });
        }
        break;
    case kMotionFellow:
        if (m_fellow) {
            m_fellows.push_back(FellowIds{m_fellow->getParam().serialid, m_fellow->getFellowLevel()});
            m_fellow = nullptr;
        }
        if (m_delegate) {
            m_delegate->battleFellowEndEvent();
        }
        break;
    default:
        break;
    }
}

void BattleManager::setAttackResult()
{
    const std::vector<BattleCharacter*>& all = order();
    int index = indexIn(all, m_attackTarget);
    doAttackResultProcess(m_actor, true, index < 0 ? 0 : index);
}

void BattleManager::doAttackResultProcess(BattleCharacter* attacker, bool, int targetIndex)
{
    const std::vector<BattleCharacter*>& all = order();
    BattleCharacter* target = targetIndex >= 0 && targetIndex < static_cast<int>(all.size()) ? all[targetIndex] : nullptr;
    if (!target || !stands(target) || target->getIsFriend() == attacker->getIsFriend()) {
        // The target has gone: the AI picks another.
        AI_RESULT redirected = AIManager::sharedAIManager()->getActionNoTarget(AI_RESULT(), attacker, all);
        target = all[redirected.targetPosition < static_cast<int>(all.size()) ? redirected.targetPosition : 0];
        if (!stands(target) || target->getIsFriend() == attacker->getIsFriend()) {
            after(kNextKey, kRetryTime, [this] { doNext(); });
            return;
        }
    }
    target = targetReplace(target);
    m_combination.comboCount = 0;
    int bits = BattleCalculation::criticalBonusBits(attacker);
    savemonsterdata record = attacker->getParam();
    bool evaded = BattleCalculation::isAvoid(attacker, target, 1);
    bool avoided = evaded || isAvoidByDazevail(attacker);
    bool critical = BattleCalculation::isCriticalHit(1, bits, attacker->getExecuteLeaderSkillList(), record);
    // The PvP check log's record of the hit, appended once the hit is resolved (not on a counter).
    PvpCSLogManager* log = PvpCSLogManager::battleLog();
    pvpcslog::damageinfo hit;
    hit.targetAttackerSide = log && target->getIsFriend() == log->getIsAttackerSide();
    hit.targetPartyIndex = target->getPartyIndex();
    hit.critical = critical;
    hit.result = evaded ? 1 : avoided ? 2 : 0;
    auto logHit = [log, &hit](int damage) {
        if (log) {
            hit.hpDamage = damage;
            log->getCSLog().damages.push_back(hit);
        }
    };
    if (avoided) {
        logHit(0);
        setMessage(37, target->getDisplayName());
        target->doMissEffect(this);
        return;
    }
    LeaderSkillManager* leaders = LeaderSkillManager::sharedLeaderSkillManager();
    float raw = critical ? leaders->getCorrectCriticalDamage(
                               attacker->getExecuteLeaderSkillList(), attacker,
                               std::round(BattleCalculation::calcCriticalDamage(attacker, target, 0)))
                         : std::round(BattleCalculation::calcAttackDamage(attacker, target, 1, 1, 1, false));
    raw = BattleCalculation::calcPropertyDamage(attacker, target, raw);
    if (!replaysAttacks()) {
        std::vector<savemonsterdata> records;
        getPartyMonsterList_(records);
        raw = leaders->getCorrectHPDamage(attacker, raw, target->getParam(), target, records, foes());
    }
    raw = correctAttackDamage(attacker, raw);
    int damage = static_cast<int>(raw);
    const CHARACTER_CONDITION* counter =
        replaysAttacks() ? nullptr : target->findConditionByProcess(ConditionManager::kProcessCounter);
    if (damage > 0 && counter && !target->findConditionByProcess(ConditionManager::kProcessNoCounter1) &&
        !target->findConditionByProcess(ConditionManager::kProcessNoCounter2) && damage < target->getParam().now_hp) {
        setMessage(ConditionManager::sharedConditionManager()->getStartMessage(counter->value[0],
                                                                               target->getDisplayName()));
        int back = static_cast<int>(BattleCalculation::calcPropertyDamage(
            target, attacker, std::round(BattleCalculation::calcAttackDamage(target, attacker, 1, 1, 1, false))));
        setMessage(22, attacker->getDisplayName(), back);
        attacker->damageHPWithNormalAttack(back, target->getParam().atk_kind, false, this);
        return;
    }
    if (critical) {
        setMessage(attacker->getIsFriend() ? 23 : 24, attacker->getDisplayName());
        if (!m_criticalEffect) {
            m_criticalEffect = CriticalEffect::create();
            addChild(m_criticalEffect);
        }
        m_criticalEffect->doEffect(attacker->getIsFriend());
    }
    logHit(damage < 1 ? 0 : damage);
    if (damage < 1) {
        setMessage(37, target->getDisplayName());
        target->doMissEffect(this);
        return;
    }
    setMessage(22, target->getDisplayName(), damage);
    target->damageHPWithNormalAttack(damage, record.atk_kind, critical, this);
}

void BattleManager::countCombination(BattleCharacter* actor, const BATTLE_SKILL_PARAMETER& skill)
{
    CombinationManager& c = m_combination;
    bool chained = c.comboCount > 0 && c.friendFlag == actor->getIsFriend() &&
                   c.skillType == skill.master.apparent_skill_type;
    c.comboCount = chained ? c.comboCount + 1 : 1;
    c.friendFlag = actor->getIsFriend();
    c.skillType = skill.master.apparent_skill_type;
    c.processType1 = static_cast<int>(skill.master.process_type_1);
    c.processType2 = static_cast<int>(skill.master.process_type_2);
    if (c.comboCount >= 2) {
        setMessage(0, "combo", c.comboCount);
    }
}

void BattleManager::doSkill()
{
    SkillManager* skills = SkillManager::sharedSkillManager();
    skills->spendExecution();
    const std::vector<BattleCharacter*>& all = order();
    BattleCharacter* chosen = m_skill.targetClass == 1 && m_skillTarget ? targetReplace(m_skillTarget) : m_skillTarget;
    std::vector<BattleCharacter*> targets = SkillProcessBase::getTargets(m_skill, m_actor, chosen, all);
    if (targets.empty()) {
        skills->clearExecution();
        setMessage(skills->getSkillMissMessage(m_skill, m_actor->getDisplayName()));
        after(kNextKey, kRetryTime, [this] { doNext(); });
        return;
    }
    bool hit = false;
    for (size_t i = 0; i < targets.size(); ++i) {
        BattleCharacter* target = targets[i];
        BattleCharacterDelegate* report = i + 1 == targets.size() ? this : nullptr;
        ATTRIBUTE_RESULT r = SkillProcessBase::doAttributeProcess(m_skill, m_actor, target);
        if (r.code == ATTRIBUTE_RESULT::kHit) {
            hit = true;
            int amount = r.damage > 0 ? r.damage : r.recovery;
            std::string text = skills->getSkillResultMessage(m_skill, target->getDisplayName(), amount);
            setMessage(22, text.empty() ? target->getDisplayName() : text, amount);
            if (r.conditionId > 0) {
                setMessage(ConditionManager::sharedConditionManager()->getStartMessage(r.conditionId,
                                                                                       target->getDisplayName()));
            }
            if (r.damage > 0) {
                target->damageHPWithNormalAttack(r.damage, m_actor->getParam().atk_kind, false, report);
            } else {
                target->doHitEffect(report);
            }
        } else {
            setMessage(37, target->getDisplayName(), r.code);
            target->doMissEffect(report);
        }
    }
    if (hit) {
        countCombination(m_actor, m_skill);
    }
    setSkillResult();
}

void BattleManager::doSkillNext()
{
    if (m_outcome != kRunning || !m_actor || !stands(m_actor)) {
        doNext();
        return;
    }
    doSkill();
}

void BattleManager::useTool(BattleCharacter* target, int toolIndex, engine::CCNode* toolNode, bool withMessage)
{
    ToolManager* tools = ToolManager::sharedToolManager();
    const std::vector<int>& ids = tools->getToolIds();
    if (toolIndex < 0 || toolIndex >= static_cast<int>(ids.size())) {
        after(kNextKey, kRetryTime, [this] { doNext(); });
        return;
    }
    TOOL_PARAM param = tools->getToolParam(ids[toolIndex]);
    m_skillSlot = -1;
    if (withMessage) {
        setMessage(31, param.message1.empty() ? param.name : param.message1, ids[toolIndex]);
    }
    m_actor->setActionCount(m_actor->getActionCount() - 1);
    after(kToolKey, kToolTime, [this, target, toolIndex, toolNode, param] {
        std::vector<BattleCharacter*> aims;
        if (target && param.kind != 1) {
            aims.push_back(target);
        } else {
            aims = party();
        }
        for (BattleCharacter* c : aims) {
            savemonsterdata p = c->getParam();
            if (param.kind == 2) {
                if (c->isDied() && !c->getAlreadyEscaped()) {
                    c->rebirthFull(nullptr);
                }
            } else if (!c->isDied() && param.kind == 1) {
                c->addHP(p.max_hp);
            } else if (!c->isDied()) {
                if (param.stat == 1) {
                    c->addMP(param.amount);
                } else {
                    c->addHP(param.amount);
                }
            }
            c->setLifeFlame(false);
        }
        ToolManager::sharedToolManager()->useTool(toolIndex);
        if (toolNode) {
            // The scene owns the item node; it is held only while it changes parents.
            toolNode->retain();
            engine::CCNode* parent = target ? target->getParent() : nullptr;
            toolNode->removeFromParent();
            if (parent) {
                parent->addChild(toolNode, 10000, 102);
            }
            toolNode->setVisible(false);
            toolNode->release();
        }
        after(kNextKey, kAfterHitTime, [this] { doNext(); });
    });
}

void BattleManager::finishEscape(bool success)
{
    if (success) {
        m_outcome = kEscaped;
        m_waitingCommand = false;
        for (BattleCharacter* c : party()) {
            c->unSelected();
        }
        writeBackParty();
        setEnemyResults();
        if (m_delegate) {
            m_delegate->battleEscapeEvent();
        }
        return;
    }
    setMessage(0, "escape failed");
    if (m_delegate) {
        m_delegate->battleEscapeFailedEvent();
    }
    after(kEscapeKey, kEscapeFailedTime, [this] {
        if (m_delegate) {
            m_delegate->battleEscapeFailedEndEvent();
        }
        doNext();
    });
}

// ---- Effects ending ----

void BattleManager::hitEffectEnded()
{
    if (m_endDamagePending) {
        m_endDamagePending = false;
        actionEndDamageEnded();
        return;
    }
    if (m_waitingCommand || m_outcome != kRunning || !m_actor) {
        return;
    }
    viewDiedMessage();
    bool ownLeft = false;
    for (BattleCharacter* c : party()) {
        ownLeft = ownLeft || stands(c);
    }
    if (!ownLeft) {
        doNext();
        return;
    }
    if (SkillManager::sharedSkillManager()->getLastExecCount() > 0 && stands(m_actor)) {
        after(kSkillNextKey, kSkillNextTime, [this] { doSkillNext(); });
        return;
    }
    after(kNextKey, kAfterHitTime, [this] { doNext(); });
}

void BattleManager::missEffectEnded() { hitEffectEnded(); }

// ---- End of an action, a turn and a round ----

void BattleManager::doNext()
{
    unschedule(kNextKey);
    if (m_waitingCommand || m_outcome != kRunning || !m_actor) {
        return;
    }
    BattleCharacter* actor = m_actor;
    if (actor->getActionCount() >= 1 && !m_interrupted && stands(actor) && !actor->isUnableAction()) {
        if (isWinOrLose()) {
            return;
        }
        const std::vector<BattleCharacter*>& all = order();
        AIManager* ai = AIManager::sharedAIManager();
        runAction(actor, actor->getIsFriend() ? ai->getActionSecond(actor->getPersonalAI(), actor, all)
                                              : enemyAction(actor, true));
        return;
    }
    int poison = ConditionManager::sharedConditionManager()->doPoison(actor);
    if (PvpCSLogManager* log = PvpCSLogManager::battleLog()) {
        log->getCSLog().poisonDamage = poison;
    }
    if (poison > 0) {
        actor->addHP(-poison);
        setMessage(22, actor->getDisplayName(), poison);
        m_endDamagePending = true;
        actor->doHitEffect(this);
        return;
    }
    finishTurn();
}

void BattleManager::actionEndDamageEnded() { finishTurn(); }

void BattleManager::finishTurn()
{
    BattleCharacter* actor = m_actor;
    if (!actor) {
        return;
    }
    ConditionManager* conditions = ConditionManager::sharedConditionManager();
    for (int id : actor->conditionUpdate(ConditionManager::kTimingActionEnd, false)) {
        setMessage(conditions->getEndMessage(id, actor->getDisplayName()));
    }
    if (actor->isDied()) {
        conditions->died(actor);
    }
    m_prologueDone = false;
    bool recovering = !actor->isDied() && (actor->doAutoRecoveryHP() || actor->doAutoRecoveryMP());
    actionLogEnded();
    if (recovering) {
        return;  // autoRecoveryHPEnded or autoRecoveryMPEnded goes on
    }
    endTurn();
}

void BattleManager::endTurn()
{
    BattleCharacter* actor = m_actor;
    if (!actor) {
        return;
    }
    actor->actionEnd();
    actor->unSelected();
    viewDiedMessage();
    if (isWinOrLose()) {
        return;
    }
    actionCharacterIndexIncrement(false);
    m_interrupted = false;
    saveAfterAction();
    startBattle();
}

void BattleManager::startRound()
{
    for (BattleCharacter* c : order()) {
        c->setActionCorrectSpeed(c->getParam().spd);
    }
    sortBySpeed();
}

void BattleManager::actionCharacterIndexIncrement(bool noBanner)
{
    ++m_actionIndex;
    if (m_actionIndex < static_cast<int>(order().size())) {
        return;
    }
    m_actionIndex = 0;
    resetRoundState();
    ++m_turnNo;
    if (!noBanner) {
        setMessage(42, "", m_turnNo);
    }
    startRound();
}

void BattleManager::standingSides(bool& own, bool& rivals) const
{
    own = rivals = false;
    for (BattleCharacter* c : order()) {
        bool standing = c->getParam().now_hp > 0 && !c->getAlreadyEscaped();
        (c->getIsFriend() ? own : rivals) |= standing;
    }
}

void BattleManager::resetRoundState()
{
    ConditionManager* conditions = ConditionManager::sharedConditionManager();
    for (BattleCharacter* c : order()) {
        c->setNonAction(false);
        c->setIsRebirthNowTurn(false);
        c->setCompleteAddConditionForProperty(false);
        c->setDoDefense(false);
        c->setTurnActionEnded(false);
        for (int id : c->conditionUpdate(ConditionManager::kTimingRoundEnd, false)) {
            setMessage(conditions->getEndMessage(id, c->getDisplayName()));
        }
    }
    m_combination.reset();
}

// ---- Outcome ----

bool BattleManager::isWinOrLose()
{
    if (m_outcome != kRunning) {
        return true;
    }
    bool ownLeft = false;
    bool foesLeft = false;
    for (BattleCharacter* c : party()) {
        ownLeft = ownLeft || stands(c);
    }
    for (BattleCharacter* c : foes()) {
        foesLeft = foesLeft || stands(c);
    }
    if (!ownLeft) {
        m_outcome = kLost;
        m_waitingCommand = false;
        actionCharacterIndexIncrement(true);
        m_prologueDone = false;
        writeBackParty();
        if (m_delegate) {
            m_delegate->battleLoseEvent();
        }
        return true;
    }
    if (foesLeft) {
        return false;
    }
    m_outcome = kWon;
    m_waitingCommand = false;
    showVictoryMessage();
    actionCharacterIndexIncrement(true);
    addGains();
    setEnemyResults();
    writeBackParty();
    m_fellow = drawFellow();
    if (m_delegate) {
        m_delegate->battleWinEvent(m_fellow != nullptr);
    }
    return true;
}

void BattleManager::showVictoryMessage()
{
    std::vector<BattleCharacter*> enemies = foes();
    std::vector<BattleCharacter*> defeated;
    for (BattleCharacter* e : enemies) {
        if (!e->getAlreadyEscaped()) {
            defeated.push_back(e);
        }
    }
    bool oneKind = !defeated.empty();
    for (BattleCharacter* e : defeated) {
        oneKind = oneKind && e->getParam().serialid == defeated.front()->getParam().serialid;
    }
    if (!enemies.empty() && defeated.empty()) {
        setMessage(14);
    } else if (defeated.size() == 1) {
        setMessage(7, defeated.front()->getDisplayName());
    } else if (oneKind) {
        setMessage(5, m_firstEnemyName);
    } else {
        setMessage(6);
    }
}

void BattleManager::addGains()
{
    KvMasterDataManager* master = KvMasterDataManager::sharedMasterDataManager();
    PlayingDungeonManager* dungeon = PlayingDungeonManager::sharedPlayingDungeonManager();
    long exp = 0;
    long gold = 0;
    for (BattleCharacter* e : foes()) {
        if (e->getAlreadyEscaped() || !e->isDied()) {
            continue;
        }
        MasterEnemyData row;
        MasterMonsterData kind;
        if (e->getEnemyId() != 0 && master->getEnemyData(e->getEnemyId(), &row)) {
            exp += row.drop_exp;
            gold += row.drop_gold;
        } else if (e->getEnemyId() == 0 && master->getMonsterData(e->getParam().serialid, &kind)) {
            exp += kind.drop_exp;
            gold += kind.drop_gold;
        }
    }
    m_getExp = static_cast<int>(std::floor(exp * static_cast<double>(dungeon->getRateExp())));
    m_getGold = static_cast<int>(std::floor(gold * static_cast<double>(dungeon->getRateGold())));
    m_totalExp += m_getExp;
    m_totalGold += m_getGold;
}

void BattleManager::setEnemyResults()
{
    PlayingDungeonManager* dungeon = PlayingDungeonManager::sharedPlayingDungeonManager();
    for (BattleCharacter* e : foes()) {
        if (e->getAllEnemyIndex() <= 0) {
            continue;
        }
        int status = e->getAlreadyEscaped() ? ENEMY_STATUS_ESCAPED
                     : e->isDied()          ? ENEMY_STATUS_DEFEATED
                     : m_outcome == kEscaped ? ENEMY_STATUS_LEFT
                                             : ENEMY_STATUS_ALIVE;
        dungeon->setEnemyStatus(e->getAllEnemyIndex(), status);
    }
}

BattleCharacter* BattleManager::drawFellow()
{
    for (BattleCharacter* e : foes()) {
        if (e->getAlreadyEscaped() || !e->isDied()) {
            continue;
        }
        float chance = e->getParam().fellow_ratio + e->getAddFellowRatio();
        if (RandomGenerator::getRandom(100) < chance) {
            return e;
        }
    }
    return nullptr;
}

void BattleManager::writeBackParty()
{
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    for (BattleCharacter* c : party()) {
        savemonsterdata now = c->getParam();
        if (now.isHelper) {
            char key[16];
            std::snprintf(key, sizeof key, "%d", m_supportFriendId);
            SaveFriendData friendData;
            if (m_supportFriendId >= 1 && save->getFriendData(key, &friendData, false)) {
                friendData.leader.now_hp = now.now_hp;
                friendData.leader.now_mp = now.now_mp;
                friendData.leader.result = now.now_hp < 1 ? 1 : 0;
                save->setFriendMonsterData(key, &friendData.leader);
            }
            continue;
        }
        savemonsterdata stored;
        if (save->getMonsterDataFromInventoryId(now.inventoryId, &stored, false)) {
            stored.now_hp = now.now_hp;
            stored.now_mp = now.now_mp;
            stored.result = now.now_hp < 1 ? 1 : 0;
            save->setMonsterDataFromInventoryId(now.inventoryId, &stored);
        }
    }
}
