#include "battle/PvpBattleManualManager.h"

#include "battle/BattleCharacter.h"
#include "battle/BattleKinds.h"
#include "battle/BattleSequenceDelegate.h"
#include "battle/SkillManager.h"
#include "battle/pvp/PvpActionInfoManager.h"
#include "battle/pvp/PvpCSLogManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "sprite/CCSpriteBattleMessageWindow.h"

namespace {

const char* const kStartKey = "startBattle";
const char* const kNextKey = "doNext";
constexpr int kHandTactic = 4;

int skillIdOf(const BattleCharacter* c, int slot)
{
    return slot >= 0 && slot < 4 ? c->getParam().skill[slot] : -1;
}

} // namespace

void PvpBattleManualManager::createBattleManager() { fillPvpSlot<PvpBattleManualManager>(); }

PvpBattleManualManager* PvpBattleManualManager::sharedInstance()
{
    return dynamic_cast<PvpBattleManualManager*>(s_slot);
}

PvpBattleManualManager::PvpBattleManualManager() = default;

// ---- Set-up ----

void PvpBattleManualManager::setBattleInfo(engine::CCArray* partyArray, engine::CCArray* enemies,
                                           BattleSequenceDelegate* delegate, CCSpriteBattleMessageWindow* window,
                                           CCBCombinationPopup* popup, const std::string& title)
{
    releaseDelegate(false);
    PvpSetupManager* setup = beginSession_();
    recreateActionLog_(setup);
    PvpCSLogManager::deleteInstance();
    tagLog_(PvpCSLogManager::createInstance(), setup);
    takeSidesBySpeed_(partyArray, enemies, delegate, window, popup, title, setup->getIsAttackerSide());
    m_turnNo = 0;
}

void PvpBattleManualManager::releaseDelegate(bool flag)
{
    m_criticalEffect = nullptr;  // forgotten, left where it is
    PvpBattleManagerBase::releaseDelegate(flag);
    m_aiTarget = nullptr;
}

// ---- One actor ----

void PvpBattleManualManager::startBattle()
{
    unschedule(kStartKey);
    if (m_outcome != kRunning || order().empty()) {
        if (order().empty()) {
            isWinOrLose();
        }
        return;
    }
    if (checkRoundOver_()) {
        return;
    }
    if (m_turnNo == 0) {
        m_turnNo = 1;
    }
    if (m_delegate) {
        m_delegate->setTurnCountLabel(m_turnNo);
    }
    if (isWinOrLose()) {
        return;
    }
    bool roundOver = false;
    BattleCharacter* actor = nextActor_(roundOver);
    if (roundOver) {
        return;
    }
    if (!actor) {
        return;
    }
    for (BattleCharacter* c : foes()) {
        c->hideNameWindow();
    }
    if (actor->getIsFriend()) {
        actor->selected();
        if (isManual_(actor)) {
            actor->unsetFlameAI();
        }
    }
    startAction(actor);
}

bool PvpBattleManualManager::isManual_(BattleCharacter* actor)
{
    m_tactic = actor->getIsFriend() && !actor->getIsAIMode() ? BATTLE_AI_NONE : actor->getPersonalAI();
    return m_tactic == kHandTactic || m_tactic == BATTLE_AI_NONE;
}

void PvpBattleManualManager::execBattleManual_(BattleCharacter* actor)
{
    m_waitingCommand = true;
    setMessage(1, actor->getDisplayName());
    if (m_delegate) {
        m_delegate->battleNextActionEvent(actor);
    }
}

void PvpBattleManualManager::execBattleAI_(BattleCharacter* actor)
{
    const std::vector<BattleCharacter*>& all = order();
    m_aiResult = AIManager::sharedAIManager()->getAction(m_tactic, actor, all);
    const AI_RESULT& choice = m_aiResult;
    PvpActionInfoManager* actions = PvpActionInfoManager::getInstance();
    if (actions) {
        actions->updateTempActorCharaInfo(actor);
        actions->updateTempActionInfo(choice.actionType, skillIdOf(actor, choice.skillSlot), choice.skillSlot);
    }
    logPvpAction(actor, actor->getPersonalAI(), choice.actionType, choice.skillSlot);
    m_waitingCommand = false;
    int position = choice.targetPosition < 0 ? 0 : choice.targetPosition;
    m_aiTarget = position < static_cast<int>(all.size()) ? all[position] : nullptr;
    switch (choice.actionType) {
    case BATTLE_ACTION_DEFENSE:
        if (actions) {
            actions->updateTempTargetCharaInfo(nullptr, choice.targetPosition);
        }
        commandDefenseSelectedForAI();
        break;
    case BATTLE_ACTION_SKILL:
    case BATTLE_ACTION_ATTACK:
        if (!m_aiTarget) {
            break;
        }
        if (actions) {
            actions->updateTempTargetCharaInfo(m_aiTarget, position);
        }
        if (choice.actionType == BATTLE_ACTION_SKILL) {
            commandSkillSelectedForAI(m_aiTarget, choice.skillSlot);
        } else {
            commandAttackSelectedForAI(m_aiTarget);
        }
        break;
    default:
        break;
    }
}

void PvpBattleManualManager::updateCharacterActionInfo(BattleCharacter* actor, int action, BattleCharacter* target,
                                                       int skillSlot)
{
    if (!actor) {
        return;
    }
    actor->setIsAIMode(false);
    PvpActionInfoManager* actions = PvpActionInfoManager::getInstance();
    if (!actions) {
        return;
    }
    actions->updateTempActorCharaInfo(actor);
    actions->updateTempActionInfo(action, skillSlot == -1 ? -1 : skillIdOf(actor, skillSlot), skillSlot);
    actions->updateTempTargetCharaInfo(target, target ? positionOf(target) : -1);
}

int PvpBattleManualManager::positionOf(const BattleCharacter* c) const
{
    for (size_t i = 0; i < order().size(); ++i) {
        if (order()[i] == c) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// ---- Further actions and the end of a turn ----

void PvpBattleManualManager::doNext()
{
    unschedule(kNextKey);
    if (m_waitingCommand || m_outcome != kRunning || !m_actor || !takesFurtherAction_()) {
        return;
    }
    BattleCharacter* actor = m_actor;
    closeCheckLogEntry_();
    int tactic = 0;
    AI_RESULT choice = furtherAction_(actor, tactic);
    const std::vector<BattleCharacter*>& all = order();
    logPvpAction(actor, tactic, choice.actionType, choice.skillSlot);
    int position = choice.targetPosition < 0 ? 0 : choice.targetPosition;
    BattleCharacter* target = position < static_cast<int>(all.size()) ? all[position] : actor;
    m_waitingCommand = false;
    switch (choice.actionType) {
    case BATTLE_ACTION_DEFENSE:
        commandDefenseSelectedForAI();
        break;
    case BATTLE_ACTION_SKILL:
        commandSkillSelectedForAI(target, choice.skillSlot);
        break;
    case BATTLE_ACTION_ESCAPE:
        actor->setActionCount(0);
        actor->doEscape(this);
        break;
    default:
        commandAttackSelectedForAI(target);
        break;
    }
}

void PvpBattleManualManager::actionLogEnded() { closeCheckLogEntry_(); }

// ---- Rounds and the outcome ----

void PvpBattleManualManager::archiveRound()
{
    if (PvpActionInfoManager* actions = PvpActionInfoManager::getInstance()) {
        actions->addTempPartyActionInfo(m_turnNo);
    }
    if (PvpCSLogManager* log = PvpCSLogManager::getInstance()) {
        log->addCSLogList();
    }
    addRoundCSLogList();
}

void PvpBattleManualManager::addRoundCSLogList()
{
    if (PvpCSLogManager* log = PvpCSLogManager::getInstance()) {
        log->addRoundCSLogList(m_turnNo);
    }
}

void PvpBattleManualManager::actionCharacterIndexIncrement(bool noBanner)
{
    if (!wrapActionIndex_()) {
        return;
    }
    for (BattleCharacter* c : order()) {
        c->setNonAction(false);
        c->setIsRebirthNowTurn(false);
        c->setDoDefense(false);
        c->setTurnActionEnded(false);
    }
    m_combination.reset();
    archiveRound();
    ++m_turnNo;
    clearRoundRecords_();
    PvpSetupManager* setup = PvpSetupManager::createInstance();
    if (m_turnNo > setup->getFinalRound()) {
        setup->setIsRoundOver(true);
    } else if (!noBanner) {
        setMessage(42, "", m_turnNo);
    }
    sortBySpeed();
}

bool PvpBattleManualManager::checkRoundOver_()
{
    PvpSetupManager* setup = PvpSetupManager::getInstance();
    if (!setup || !setup->getIsRoundOver()) {
        return false;
    }
    if (m_window) {
        m_window->setVisible(false);
    }
    m_outcome = kRoundOver;
    if (m_delegate) {
        m_delegate->battleRoundOverEvent();
    }
    return true;
}

void PvpBattleManualManager::loseBattle_()
{
    m_waitingCommand = false;
    m_outcome = kLost;
    commandSetAI(BATTLE_AI_NONE);
    actionCharacterIndexIncrement(true);
    archiveRound();
    if (m_delegate) {
        m_delegate->battleLoseEvent();
    }
}

void PvpBattleManualManager::winBattle_()
{
    showPvpVictoryMessage();
    setGetExp(0);
    setGetGold(0);
    m_waitingCommand = false;
    m_outcome = kWon;
    archiveRound();
    if (m_delegate) {
        m_delegate->battleWinEvent(false);
    }
}
