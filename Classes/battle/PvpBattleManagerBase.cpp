#include "battle/PvpBattleManagerBase.h"

#include "battle/BattleCharacter.h"
#include "battle/BattleKinds.h"
#include "battle/RandomGenerator.h"
#include "battle/pvp/PvpActionInfoManager.h"
#include "battle/pvp/PvpCSLogManager.h"
#include "common/CCLocalizedString.h"
#include "sprite/CCSpriteBattleMessageWindow.h"
#include "sprite/CCSpriteQuestIcon.h"

namespace {

bool stands(const BattleCharacter* c) { return !c->isDied() && !c->getAlreadyEscaped(); }

} // namespace

// ---- Set-up ----

void PvpBattleManagerBase::releaseDelegate(bool flag)
{
    BattleManager::releaseDelegate(flag);
    m_tactic = 5;
    m_actionIndex = 0;
    m_turnNo = 0;
    m_firstTutorial = m_secondTutorial = m_nowTutorial = false;
    m_isStartingBattle = false;
}

PvpSetupManager* PvpBattleManagerBase::beginSession_()
{
    PvpSetupManager* setup = PvpSetupManager::createInstance();
    RandomGenerator::setSeed(setup->getSeed());
    setup->setIsRoundOver(false);
    setup->resetRealTimeBattleLog();
    return setup;
}

PvpActionInfoManager* PvpBattleManagerBase::recreateActionLog_(PvpSetupManager* setup)
{
    PvpActionInfoManager::deleteInstance();
    PvpActionInfoManager* actions = PvpActionInfoManager::createInstance();
    tagLog_(actions, setup);
    return actions;
}

void PvpBattleManagerBase::takeSidesBySpeed_(engine::CCArray* partyArray, engine::CCArray* enemies,
                                             BattleSequenceDelegate* delegate, CCSpriteBattleMessageWindow* window,
                                             CCBCombinationPopup* popup, const std::string& title,
                                             bool attackerSide)
{
    takeCombatants(partyArray, enemies, delegate, window, popup, title);
    s_IsPvpBattle = true;
    setUpPvpSides();
    takeOwnSpeeds();
    sortByEnemyFriend(attackerSide);
    sortBySpeed();
    showOpeningMessage();
}

// ---- Tactic frames ----

void PvpBattleManagerBase::setPersonalAIFlame() { showPartyTactics(false, true); }

void PvpBattleManagerBase::setPersonalAIFlameView(bool view) { showPartyTactics(true, view); }

bool PvpBattleManagerBase::isAllFriendUnableAction() const
{
    for (BattleCharacter* c : party()) {
        if (stands(c) && !c->isUnableAction()) {
            return false;
        }
    }
    return true;
}

// ---- One actor ----

void PvpBattleManagerBase::commandActor(BattleCharacter* actor)
{
    m_waitingCommand = true;
    execBattle_(actor);
}

void PvpBattleManagerBase::execBattle_(BattleCharacter* actor)
{
    if (isManual_(actor)) {
        execBattleManual_(actor);
    } else {
        execBattleAI_(actor);
    }
}

bool PvpBattleManagerBase::takesFurtherAction_()
{
    BattleCharacter* actor = m_actor;
    if (!(actor->getActionCount() >= 1 && !m_interrupted && stands(actor) && !actor->isUnableAction())) {
        BattleManager::doNext();  // poison, then the end of the turn
        return false;
    }
    return !isWinOrLose();
}

AI_RESULT PvpBattleManagerBase::furtherAction_(BattleCharacter* actor, int& tactic) const
{
    tactic = actor->getPersonalAI() == BATTLE_AI_NONE ? 1 : actor->getPersonalAI();
    return AIManager::sharedAIManager()->getActionSecond(tactic, actor, order());
}

void PvpBattleManagerBase::showText_(const char* key)
{
    std::string text = CCLocalizedString(key, "");
    setMessage(text);
    if (m_window) {
        m_window->setMessage(text, kMessageTime);
    }
}

void PvpBattleManagerBase::closeCheckLogEntry_()
{
    if (PvpCSLogManager* log = PvpCSLogManager::getInstance()) {
        log->addCSLogList();
        log->initCSLog();
    }
}

// ---- Rounds and the outcome ----

bool PvpBattleManagerBase::wrapActionIndex_()
{
    ++m_actionIndex;
    if (m_actionIndex < static_cast<int>(order().size())) {
        return false;
    }
    m_actionIndex = 0;
    return true;
}

BattleCharacter* PvpBattleManagerBase::nextActor_(bool& roundOver, const bool* stop)
{
    roundOver = false;
    const std::vector<BattleCharacter*>& all = order();
    for (size_t guard = 0; guard < all.size() && !(stop && *stop); ++guard) {
        BattleCharacter* c = all[static_cast<size_t>(m_actionIndex) % all.size()];
        if (!c->isDied() && !c->getIsRebirthNowTurn() && !c->getAlreadyEscaped()) {
            return c;
        }
        actionCharacterIndexIncrement(false);
        if (checkRoundOver_()) {
            roundOver = true;
            return nullptr;
        }
    }
    return nullptr;
}

void PvpBattleManagerBase::clearRoundRecords_()
{
    if (PvpActionInfoManager* actions = PvpActionInfoManager::getInstance()) {
        actions->resetTempActionInfo();
        actions->resetTempPartyActionInfo();
    }
}

void PvpBattleManagerBase::clearPartyCommands_()
{
    for (BattleCharacter* c : party()) {
        c->setIsActionSetup(false);
        c->setIsAIMode(false);
        setCommandFlame_(c);
    }
}

// ---- Icon frames ----

pvpactionlog::pvpcharacteractioninfo* PvpBattleManagerBase::recordOf_(const BattleCharacter* c)
{
    PvpActionInfoManager* actions = PvpActionInfoManager::getInstance();
    const int index = c->getPartyIndex();
    if (!actions || index < 0 || index >= pvpactionlog::pvppartyactioninfo::kSideSize) {
        return nullptr;
    }
    const bool attacker = actions->isAttackerSide(c);
    return &actions->getTempPartyActionInfo().members[(attacker ? 0 : pvpactionlog::pvppartyactioninfo::kSideSize) +
                                                      index];
}

int PvpBattleManagerBase::getAIFlame_(int personalAI)
{
    static const int kFrames[4] = {5, 8, 6, 7};
    return personalAI >= 0 && personalAI < 4 ? kFrames[personalAI] : -1;
}

int PvpBattleManagerBase::getCommandFlame_(const BattleCharacter* member) const
{
    if (member->getIsAIMode()) {
        return getAIFlame_(member->getPersonalAI());
    }
    const pvpactionlog::pvpcharacteractioninfo* record = recordOf_(member);
    switch (record ? record->actionType : 0) {
    case BATTLE_ACTION_ATTACK:
        return 2;
    case BATTLE_ACTION_SKILL:
        return 3;
    case BATTLE_ACTION_DEFENSE:
        return 4;
    default:
        return -1;
    }
}

void PvpBattleManagerBase::setCommandFlame_(BattleCharacter* member)
{
    if (member->isDied()) {
        return;
    }
    member->setLifeFlame(false);
    if (CCSpriteQuestIcon* icon = member->getIcon()) {
        icon->setFlame(member->getIsActionSetup() ? getCommandFlame_(member) : -1, false);
    }
}

bool PvpBattleManagerBase::isWinOrLose()
{
    if (m_outcome != kRunning) {
        return true;
    }
    bool ownLeft = false;
    bool rivalsLeft = false;
    standingSides(ownLeft, rivalsLeft);
    if (!ownLeft) {
        loseBattle_();
        return true;
    }
    if (rivalsLeft) {
        return false;
    }
    winBattle_();
    return true;
}
