#include "battle/PvpBattleRealTimeReplayManager.h"

#include "battle/BattleCharacter.h"
#include "battle/BattleKinds.h"
#include "battle/BattleSequenceDelegate.h"
#include "battle/PvpBattleRealTimeManager.h"
#include "battle/pvp/PvpActionInfoManager.h"
#include "battle/pvp/PvpReplayInfoManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "sprite/CCSpriteBattleMessageWindow.h"

namespace {

const char* const kStartKey = "startBattle";
const char* const kRoundKey = "waitStartingBattle";
constexpr int kRoundLimitWinner = 1000000000;
constexpr int kRealTimeStyle = 10;
constexpr float kWindowRetry = 0.2f;

PvpSetupManager* session() { return PvpSetupManager::createInstance(); }

} // namespace

void PvpBattleRealTimeReplayManager::createBattleManager() { fillPvpSlot<PvpBattleRealTimeReplayManager>(); }

PvpBattleRealTimeReplayManager* PvpBattleRealTimeReplayManager::sharedInstance()
{
    return dynamic_cast<PvpBattleRealTimeReplayManager*>(s_slot);
}

PvpBattleRealTimeReplayManager::PvpBattleRealTimeReplayManager() = default;

bool PvpBattleRealTimeReplayManager::isRealTimeStyle_() const
{
    return session()->getBattleStyle() == kRealTimeStyle;
}

void PvpBattleRealTimeReplayManager::setBattleInfo(engine::CCArray* partyArray, engine::CCArray* enemies,
                                                   BattleSequenceDelegate* delegate,
                                                   CCSpriteBattleMessageWindow* window, CCBCombinationPopup* popup,
                                                   const std::string& title)
{
    releaseDelegate(false);
    PvpSetupManager* setup = beginSession_();
    PvpActionInfoManager* actions = recreateActionLog_(setup);
    actions->resetTempActionInfo();
    actions->resetTempPartyActionInfo();
    tagLog_(PvpReplayInfoManager::createInstance(), setup);
    takeSidesBySpeed_(partyArray, enemies, delegate, window, popup, title, setup->getIsAttackerSide());
    m_turnNo = 1;
    m_roundEnded = false;
    m_actor = nullptr;
}

void PvpBattleRealTimeReplayManager::releaseDelegate(bool flag)
{
    m_criticalEffect = nullptr;  // forgotten, left where it is
    PvpBattleManagerBase::releaseDelegate(flag);
}

// ---- Rounds ----

void PvpBattleRealTimeReplayManager::setReplayPartyActionInfo_(int round)
{
    PvpReplayInfoManager* replay = PvpReplayInfoManager::getInstance();
    PvpActionInfoManager* actions = PvpActionInfoManager::getInstance();
    if (replay && actions) {
        actions->setPartyActionInfo(replay->getRepalyPartyActionInfo(replay->getReplayRealTimeRoundLogIndex(round)));
    }
}

void PvpBattleRealTimeReplayManager::waitStartingBattle()
{
    unschedule(kRoundKey);
    PvpReplayInfoManager* replay = PvpReplayInfoManager::getInstance();
    if (replay && replay->getReplayRealTimeRoundLogIndex(m_turnNo) == -1) {
        finishWithRecord_();
        return;
    }
    setReplayPartyActionInfo_(m_turnNo);
    if (isRealTimeStyle_()) {
        PvpSetupManager* setup = session();
        for (BattleCharacter* c : order()) {
            if (setup->getActionTypeInfo(c) != BATTLE_ACTION_DEFENSE) {
                c->setDoDefense(false);
            }
        }
        sortBySpeedAndBogyoAndCoverswap();
    }
    startBattle();
}

void PvpBattleRealTimeReplayManager::finishWithRecord_()
{
    PvpReplayInfoManager* replay = PvpReplayInfoManager::getInstance();
    m_waitingCommand = true;
    if (replay->getWinnerId() == kRoundLimitWinner) {
        m_outcome = kRoundOver;
        if (m_delegate) {
            m_delegate->battleRoundOverEvent();
        }
    } else if (replay->getWinnerId() != 0 && replay->isWin()) {
        m_outcome = kWon;
        showText_("PVPBATTLEREALTIMEREPLAYMANAGER_432_0_135");
        if (m_delegate) {
            m_delegate->battleWinEvent(false);
        }
    } else {
        m_outcome = kLost;
        if (replay->getWinnerId() != 0) {
            showText_("PVPBATTLEREALTIMEREPLAYMANAGER_439_0_135");
        }
        if (m_delegate) {
            m_delegate->battleLoseEvent();
        }
    }
}

void PvpBattleRealTimeReplayManager::startBattle()
{
    unschedule(kStartKey);
    if (m_outcome != kRunning) {
        return;
    }
    if (m_turnNo == 0) {
        m_turnNo = 1;
    }
    if (m_delegate) {
        m_delegate->setTurnCountLabel(m_turnNo);
    }
    PvpSetupManager* setup = session();
    if (isWinOrLose() || setup->getIsRetire() || setup->getIsRivalRetire() || checkRoundOver_()) {
        return;
    }
    bool roundOver = false;
    BattleCharacter* actor = nextActor_(roundOver, &m_roundEnded);
    if (roundOver) {
        return;
    }
    if (m_roundEnded) {
        m_roundEnded = false;
        m_actionIndex = 0;
        after(kRoundKey, kRetryTime, [this] { waitStartingBattle(); });
        return;
    }
    if (!actor) {
        return;
    }
    if (m_window && m_window->existMessage()) {
        after(kStartKey, kWindowRetry, [this] { startBattle(); });
        return;
    }
    for (BattleCharacter* c : foes()) {
        c->hideNameWindow();
    }
    startAction(actor);
}

bool PvpBattleRealTimeReplayManager::isManual_(BattleCharacter* actor)
{
    PvpSetupManager* setup = session();
    setup->setCharacterAIAction(actor);
    return setup->isManual(actor);
}

void PvpBattleRealTimeReplayManager::execBattleManual_(BattleCharacter* actor)
{
    PvpSetupManager::ActionInfo recorded =
        session()->getCharacterActionInfo(actor, m_friendList, m_enemyList, m_actionOrder);
    AI_RESULT choice;
    choice.targetPosition = recorded.targetPosition;
    choice.actionType = recorded.actionType;
    choice.skillSlot = recorded.skillSlot;
    if (recorded.targetPosition >= 0 && PvpBattleRealTimeManager::isChangeAI_(order(), actor, recorded.targetPosition,
                                                                              recorded.actionType, recorded.skillSlot)) {
        m_tactic = actor->getPersonalAI();
        choice = AIManager::sharedAIManager()->getActionNoTarget(choice, actor, order());
    } else if (recorded.actionType == BATTLE_ACTION_ATTACK && recorded.targetPosition < 0) {
        choice = AIManager::sharedAIManager()->getAction(actor->getPersonalAI(), actor, order());
    }
    givePlayerCommand(actor, choice);
}

void PvpBattleRealTimeReplayManager::execBattleAI_(BattleCharacter* actor)
{
    m_tactic = actor->getPersonalAI();
    AI_RESULT choice = AIManager::sharedAIManager()->getAction(m_tactic, actor, order());
    if (choice.actionType == BATTLE_ACTION_DEFENSE) {
        if (PvpActionInfoManager* actions = PvpActionInfoManager::getInstance()) {
            actions->updateTempTargetCharaInfo(nullptr, choice.targetPosition);
        }
    }
    givePlayerCommand(actor, choice);
}

void PvpBattleRealTimeReplayManager::doNext()
{
    if (m_waitingCommand || m_outcome != kRunning || !m_actor || !takesFurtherAction_()) {
        return;
    }
    BattleCharacter* actor = m_actor;
    int tactic = 0;
    AI_RESULT choice = furtherAction_(actor, tactic);
    if (choice.actionType != BATTLE_ACTION_DEFENSE && choice.actionType != BATTLE_ACTION_SKILL) {
        choice.actionType = BATTLE_ACTION_ATTACK;
    }
    givePlayerCommand(actor, choice);
}

void PvpBattleRealTimeReplayManager::actionCharacterIndexIncrement(bool noBanner)
{
    if (!wrapActionIndex_()) {
        return;
    }
    m_roundEnded = true;
    resetRoundState();
    ++m_turnNo;
    PvpSetupManager* setup = session();
    if (m_turnNo > setup->getFinalRound()) {
        setup->setIsRoundOver(true);
    } else {
        if (m_delegate) {
            m_delegate->setTurnCountLabel(m_turnNo);
        }
        if (!noBanner) {
            setMessage(42, "", m_turnNo);
        }
    }
    clearRoundRecords_();
    clearPartyCommands_();
    if (isRealTimeStyle_()) {
        // As the real-time battle: the next round is ordered from the parties again.
        sortByEnemyFriend(setup->getIsAttackerSide());
    } else {
        sortBySpeed();
    }
}

bool PvpBattleRealTimeReplayManager::checkRoundOver_()
{
    PvpSetupManager* setup = session();
    if (!setup->getIsRoundOver() || m_outcome != kRunning) {
        return false;
    }
    m_outcome = kRoundOver;
    m_waitingCommand = true;
    if (m_delegate) {
        m_delegate->battleRoundOverEvent();
    }
    return true;
}

void PvpBattleRealTimeReplayManager::loseBattle_()
{
    m_waitingCommand = false;
    commandSetAI(BATTLE_AI_NONE);
    m_waitingCommand = true;
    m_outcome = kLost;
    actionCharacterIndexIncrement(true);
    if (m_delegate) {
        m_delegate->battleLoseEvent();
    }
}

void PvpBattleRealTimeReplayManager::winBattle_()
{
    showPvpVictoryMessage();
    setGetExp(0);
    setGetGold(0);
    m_waitingCommand = true;
    m_outcome = kWon;
    actionCharacterIndexIncrement(true);
    if (m_delegate) {
        m_delegate->battleWinEvent(false);
    }
}
