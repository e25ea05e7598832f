// The action phase of a round: each actor with its recorded command (or the AI where the
// command no longer fits), further actions by the AI, the end of the round, the round limit
// and the outcome.

#include "battle/PvpBattleRealTimeManager.h"

#include "battle/BattleCharacter.h"
#include "battle/BattleKinds.h"
#include "battle/BattleSequenceDelegate.h"
#include "battle/SkillManager.h"
#include "battle/pvp/PvpActionInfoManager.h"
#include "battle/pvp/PvpCSLogManager.h"
#include "battle/pvp/PvpEndlessBattleInfoManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "engine/base/CCLog.h"
#include "sprite/CCSpriteBattleMessageWindow.h"
#include "sprite/CCSpriteGage.h"

namespace {

const char* const kStartKey = "startBattle";
const char* const kNextKey = "doNext";
const char* const kSetupKey = "setupPartyAction";
const char* const kOutcomeKey = "isWinOrLose";
constexpr int kEndlessKind = 9;
constexpr float kWindowRetry = 0.2f;

PvpSetupManager* session() { return PvpSetupManager::createInstance(); }

} // namespace

// ---- One actor ----

void PvpBattleRealTimeManager::startBattle()
{
    unschedule(kStartKey);
    PvpSetupManager* setup = session();
    if (m_outcome != kRunning || checkRoundOver_()) {
        return;
    }
    if (m_turnNo == 0) {
        m_turnNo = 1;
    }
    if (m_delegate) {
        m_delegate->setTurnCountLabel(m_turnNo);
    }
    if (isWinOrLose() || setup->getIsRetire() || setup->getIsRivalRetire()) {
        return;
    }
    bool roundOver = false;
    BattleCharacter* actor = nextActor_(roundOver);
    if (roundOver) {
        return;
    }
    if (!m_partyComplete) {
        m_actionIndex = 0;
        setupPartyAction();
        return;
    }
    if (!actor) {
        return;
    }
    if (m_prologueDone && m_window && m_window->existMessage()) {
        after(kStartKey, kRetryTime, [this] { startBattle(); });
        return;
    }
    startAction(actor);
}

bool PvpBattleRealTimeManager::isManual_(BattleCharacter* actor)
{
    PvpSetupManager* setup = session();
    setup->setCharacterAIAction(actor);
    return setup->isManualwithRealTimeBattle(actor);
}

bool PvpBattleRealTimeManager::isFoolishAI_(const BattleCharacter* actor) const
{
    int kind = session()->battleKind;
    return !actor->getIsFriend() && (kind == 8 || kind == kEndlessKind);
}

AI_RESULT PvpBattleRealTimeManager::getCharacterAction_(BattleCharacter* actor)
{
    AIManager* ai = AIManager::sharedAIManager();
    return isFoolishAI_(actor) ? ai->getActionEnemy(actor, order()) : ai->getAction(m_tactic, actor, order());
}

void PvpBattleRealTimeManager::execBattleAI_(BattleCharacter* actor)
{
    m_waitingCommand = false;
    m_tactic = actor->getPersonalAI();
    AI_RESULT choice = getCharacterAction_(actor);
    logPvpAction(actor, actor->getPersonalAI(), choice.actionType, choice.skillSlot);
    BattleCharacter* target = at_(choice.targetPosition < 0 ? 0 : choice.targetPosition);
    switch (choice.actionType) {
    case BATTLE_ACTION_DEFENSE:
        // The working record still names the member commanded last; it takes the defence.
        if (PvpActionInfoManager* actions = PvpActionInfoManager::getInstance()) {
            actions->updateTempTargetCharaInfo(nullptr, choice.targetPosition);
        }
        commandDefenseSelectedForAI();
        break;
    case BATTLE_ACTION_SKILL:
        m_commandIssued = true;
        commandSkillSelectedForAI(target, choice.skillSlot);
        break;
    case BATTLE_ACTION_ATTACK:
        m_commandIssued = true;
        commandAttackSelectedForAI(target);
        break;
    default:
        // No action the battle knows (a flight): the turn ends.
        actor->setActionCount(0);
        after(kNextKey, kRetryTime, [this] { doNext(); });
        break;
    }
}

bool PvpBattleRealTimeManager::isChangeAI_(const std::vector<BattleCharacter*>& order, BattleCharacter* actor,
                                           int targetPosition, int action, int skillSlot)
{
    BattleCharacter* target =
        targetPosition >= 0 && targetPosition < static_cast<int>(order.size()) ? order[targetPosition] : nullptr;
    if (!target || !target->isDied()) {
        return false;
    }
    if (action == BATTLE_ACTION_ATTACK) {
        return true;
    }
    if (action != BATTLE_ACTION_SKILL) {
        return false;
    }
    int skillId = skillSlot >= 0 && skillSlot < 4 ? actor->getParam().skill[skillSlot] : 0;
    BATTLE_SKILL_PARAMETER skill = SkillManager::sharedSkillManager()->getSkillParam(skillId);
    bool keeps = skill.targetClass == 2 || skill.targetClass == 5 || skill.targetClass == 6 || skill.rebirthMark;
    return !keeps;
}

void PvpBattleRealTimeManager::execBattleManual_(BattleCharacter* actor)
{
    PvpSetupManager::ActionInfo recorded =
        session()->getCharacterActionInfo(actor, m_friendList, m_enemyList, m_actionOrder);
    AI_RESULT choice;
    choice.targetPosition = recorded.targetPosition;
    choice.actionType = recorded.actionType;
    choice.skillSlot = recorded.skillSlot;
    int logged = BATTLE_AI_NONE;
    if (recorded.targetPosition >= 0 &&
        isChangeAI_(order(), actor, recorded.targetPosition, recorded.actionType, recorded.skillSlot)) {
        m_tactic = actor->getPersonalAI();
        logged = m_tactic;
        choice = AIManager::sharedAIManager()->getActionNoTarget(choice, actor, order());
    } else if (recorded.actionType == BATTLE_ACTION_ATTACK && recorded.targetPosition < 0) {
        m_tactic = actor->getPersonalAI();
        choice = getCharacterAction_(actor);
    }
    logPvpAction(actor, logged, choice.actionType, choice.skillSlot);
    issueCommand_(actor, choice);
}

void PvpBattleRealTimeManager::issueCommand_(BattleCharacter* actor, const AI_RESULT& choice)
{
    m_commandIssued = true;  // set first: the motion's end clears it
    if (!givePlayerCommand(actor, choice)) {
        m_commandIssued = false;
    }
}

// ---- Callbacks ----

void PvpBattleRealTimeManager::motionEnded(int motion)
{
    m_commandIssued = false;
    if (motion != 1 && motion != 2 && motion != 4) {
        engine::Log::writef(engine::LogLevel::Error, "PvpBattleRealTimeManager", "unexpected motion %d", motion);
        return;
    }
    BattleManager::motionEnded(motion);
}

void PvpBattleRealTimeManager::hitEffectEnded()
{
    if (!m_endDamagePending && !m_turnStartPropertyProc && m_outcome == kRunning) {
        // One of the round's start-of-round property effects.
        after(kSetupKey, kRetryTime, [this] { setupPartyAction(); });
        return;
    }
    BattleManager::hitEffectEnded();
}

void PvpBattleRealTimeManager::doNext()
{
    unschedule(kNextKey);
    if (m_waitingCommand || m_commandIssued || m_outcome != kRunning || !m_actor || !takesFurtherAction_()) {
        return;
    }
    if (m_window && m_window->existMessage()) {
        after(kNextKey, kWindowRetry, [this] { doNext(); });
        return;
    }
    BattleCharacter* actor = m_actor;
    closeCheckLogEntry_();
    int tactic = 0;
    AI_RESULT choice = furtherAction_(actor, tactic);
    if (choice.actionType != BATTLE_ACTION_DEFENSE && choice.actionType != BATTLE_ACTION_SKILL) {
        choice.actionType = BATTLE_ACTION_ATTACK;
    }
    logPvpAction(actor, tactic, choice.actionType, choice.skillSlot);
    issueCommand_(actor, choice);
}

void PvpBattleRealTimeManager::actionEndDamageEnded() { BattleManager::actionEndDamageEnded(); }

void PvpBattleRealTimeManager::actionLogEnded() { closeCheckLogEntry_(); }

// ---- Rounds ----

void PvpBattleRealTimeManager::actionCharacterIndexIncrement(bool noBanner)
{
    if (!wrapActionIndex_()) {
        return;
    }
    resetRoundState();
    ++m_turnNo;
    PvpSetupManager* setup = session();
    if (m_turnNo <= setup->getFinalRound() || setup->battleKind == kEndlessKind) {
        if (m_delegate) {
            m_delegate->setTurnCountLabel(m_turnNo);
        }
        m_turnStartPropertyProc = false;
        if (!noBanner) {
            setMessage(42, "", m_turnNo);
            sortByEnemyFriend(setup->getIsAttackerSide());
        }
    } else {
        setup->setIsRoundOver(true);
    }
    setup->pushRTBattleLog(m_actionOrder);
    clearRoundRecords_();
    m_partyComplete = false;
    clearPartyCommands_();
}

bool PvpBattleRealTimeManager::checkRoundOver_()
{
    PvpSetupManager* setup = session();
    if (!setup->getIsRoundOver() || setup->battleKind == kEndlessKind) {
        return false;
    }
    m_outcome = kRoundOver;
    m_waitingCommand = true;
    if (m_delegate) {
        m_delegate->battleRoundOverEvent();
    }
    return true;
}

// ---- Outcome ----

bool PvpBattleRealTimeManager::isLose() const
{
    for (BattleCharacter* c : party()) {
        if (c->getParam().now_hp > 0) {
            return false;
        }
    }
    return true;
}

void PvpBattleRealTimeManager::loseBattle_()
{
    if (m_window && m_window->existMessage()) {
        after(kOutcomeKey, kRetryTime, [this] { isWinOrLose(); });
        return;
    }
    m_waitingCommand = false;
    commandSetAI(BATTLE_AI_NONE);
    m_waitingCommand = true;
    m_outcome = kLost;
    actionCharacterIndexIncrement(true);
    if (m_partyComplete) {
        session()->pushRTBattleLog(m_actionOrder);
    }
    if (m_delegate) {
        m_delegate->battleLoseEvent();
    }
}

void PvpBattleRealTimeManager::winBattle_()
{
    PvpSetupManager* setup = session();
    PvpEndlessBattleInfoManager* endless = PvpEndlessBattleInfoManager::getInstance();
    showPvpVictoryMessage(setup->battleKind == kEndlessKind && endless ? &endless->runCounter : nullptr);
    m_waitingCommand = true;
    m_outcome = kWon;
    actionCharacterIndexIncrement(true);
    if (m_partyComplete) {
        setup->pushRTBattleLog(m_actionOrder);
    }
    if (m_delegate) {
        m_delegate->battleWinEvent(false);
    }
}

// ---- Display refreshes ----

namespace {

// The combatant's gauges show the HP given and its MP; its condition marks are cleared.
void showGauges(BattleCharacter* c, int hp)
{
    savemonsterdata p = c->getParam();
    if (CCSpriteGage* gauge = c->getHpGage()) {
        gauge->fixHP(p.max_hp, hp);
    }
    if (CCSpriteGage* gauge = c->getMpGage()) {
        gauge->fixMP(p.now_mp);
    }
    c->resetCondition(0);
}

} // namespace

void PvpBattleRealTimeManager::refreshMonsterUI()
{
    for (BattleCharacter* c : order()) {
        showGauges(c, c->getParam().now_hp);
    }
}

void PvpBattleRealTimeManager::vanishEnemyUI()
{
    for (BattleCharacter* c : order()) {
        if (!c->getIsFriend()) {
            showGauges(c, 0);
        }
    }
}
