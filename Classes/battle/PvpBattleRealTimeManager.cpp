#include "battle/PvpBattleRealTimeManager.h"

#include <climits>

#include "battle/BattleCharacter.h"
#include "battle/BattleKinds.h"
#include "battle/BattleSequenceDelegate.h"
#include "battle/RandomGenerator.h"
#include "battle/SkillManager.h"
#include "battle/pvp/PvpActionInfoManager.h"
#include "battle/pvp/PvpCSLogManager.h"
#include "battle/pvp/PvpEndlessBattleInfoManager.h"
#include "battle/pvp/PvpRankLeagueInfoManager.h"
#include "battle/pvp/PvpRetryManager.h"
#include "battle/pvp/PvpRewardManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "common/JsonRead.h"
#include "data/ConnectionStateManager.h"
#include "data/KvHttpClient.h"
#include "data/KvSaveDataManager.h"
#include "data/SavePlayerData.h"
#include "sprite/CCSpriteBattleMessageWindow.h"
#include "sprite/CCSpriteQuestIcon.h"

const char* const PvpBattleRealTimeManager::kActionLogApi = "pvp/battle/write_pvp_action_log";

namespace {

const char* const kSetupKey = "setupPartyAction";
constexpr int kEndlessKind = 9;
constexpr float kWindowRetry = 0.2f;

bool stands(const BattleCharacter* c) { return !c->isDied() && !c->getAlreadyEscaped(); }
bool canAct(const BattleCharacter* c) { return stands(c) && !c->isUnableAction(); }

int skillIdOf(const BattleCharacter* c, int slot)
{
    return slot >= 0 && slot < 4 ? c->getParam().skill[slot] : -1;
}

int playerId()
{
    SavePlayerData player;
    KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&player);
    return player.usrId;
}

PvpSetupManager* session() { return PvpSetupManager::createInstance(); }

} // namespace

void PvpBattleRealTimeManager::createBattleManager()
{
    if (!s_slot) {
        fillPvpSlot<PvpBattleRealTimeManager>();
        s_slot->scheduleUpdate();
    }
}

PvpBattleRealTimeManager* PvpBattleRealTimeManager::sharedInstance()
{
    return dynamic_cast<PvpBattleRealTimeManager*>(s_slot);
}

PvpBattleRealTimeManager::PvpBattleRealTimeManager() = default;

PvpBattleRealTimeManager::~PvpBattleRealTimeManager()
{
    GameWebSocket* channel = GameWebSocket::sharedManager();
    if (channel->getDelegate() == this) {
        channel->setDelegate(nullptr);
    }
}

// ---- Set-up ----

void PvpBattleRealTimeManager::setBattleInfo(engine::CCArray* partyArray, engine::CCArray* enemies,
                                             BattleSequenceDelegate* delegate, CCSpriteBattleMessageWindow* window,
                                             CCBCombinationPopup* popup, const std::string& title)
{
    releaseDelegate(false);
    PvpSetupManager* setup = session();

    PvpCSLogManager::deleteInstance();
    PvpCSLogManager* log = PvpCSLogManager::createInstance();
    tagLog_(log, setup);
    log->initCSLog();

    m_userId = playerId();
    RandomGenerator::setSeed(setup->getSeed());
    setup->setIsRoundOver(false);
    setup->resetRealTimeBattleLog();
    m_liveBattle = setup->isRealTimeBattle();
    m_rivalRoundTaken = 0;
    m_waitingForRival = false;
    m_messagesStopped = false;
    m_commandIssued = false;
    m_collecting = false;

    if (!PvpRetryManager::getIsBattleOnTheWay()) {
        PvpActionInfoManager::deleteInstance();
        PvpActionInfoManager::createInstance()->resetTempPartyActionInfo();
    }
    PvpActionInfoManager* actions = PvpActionInfoManager::createInstance();
    tagLog_(actions, setup);
    actions->resetTempActionInfo();

    takeCombatants(partyArray, enemies, delegate, window, popup, title);
    s_IsPvpBattle = true;
    m_turnNo = 1;
    m_partyComplete = false;
    m_actor = nullptr;
    setUpPvpSides();
    takeOwnSpeeds();
    sortByEnemyFriend(setup->getIsAttackerSide());
    rewritePartyData_();
    sortByEnemyFriend(setup->getIsAttackerSide());
    showOpeningMessage();
    if (m_liveBattle) {
        GameWebSocket::sharedManager()->setDelegate(this);
    }
    setup->pushRTBattleLog(m_actionOrder);
    scheduleUpdate();
}

void PvpBattleRealTimeManager::rewritePartyData_()
{
    PvpEndlessBattleInfoManager* endless = PvpEndlessBattleInfoManager::getInstance();
    if (PvpRetryManager::getIsBattleOnTheWay()) {
        m_partyComplete = true;
        int round = m_turnNo;
        PvpRetryManager::createInstance()->rewriteTemporaryData(round, m_friendList, m_enemyList, m_actionOrder);
        syncLists();
        m_turnNo = round;
        if (m_delegate) {
            m_delegate->setTurnCountLabel(m_turnNo);
        }
        m_turnStartPropertyProc = true;
    } else if (PvpRetryManager::getIsBattleEndlessStart()) {
        PvpRetryManager::createInstance()->rewriteTemporaryEndlessData(m_friendList);
    } else if (PvpRetryManager::getIsBattleEndlessAskContinue()) {
        PvpRetryManager::createInstance()->rewriteTemporaryPersonalAI(m_friendList);
        PvpRetryManager::setBattleStatusDefault();
        if (endless) {
            endless->isContinued = false;
        }
    } else if (session()->battleKind == kEndlessKind && endless && endless->isNextBattle) {
        if (!endless->isContinued) {
            endless->rewritePartyData(m_friendList);
        } else {
            endless->rewritePersonalAI(m_friendList);
            endless->isContinued = false;
        }
    }
}

// ---- Gathering the party's commands ----

bool PvpBattleRealTimeManager::windowBusy_() const { return m_window && m_window->existMessage(); }

void PvpBattleRealTimeManager::setupPartyAction()
{
    unschedule(kSetupKey);
    PvpSetupManager* setup = session();
    if (setup->getIsRetire() || setup->getIsRivalRetire() || m_outcome != kRunning) {
        return;
    }
    if (windowBusy_()) {
        after(kSetupKey, kWindowRetry, [this] { setupPartyAction(); });
        return;
    }
    if (m_turnNo > 0 && !m_turnStartPropertyProc) {
        if (conditionAddWithProperty(m_turnNo)) {
            return;  // the effect's end calls this again
        }
        m_turnStartPropertyProc = true;
    }
    for (BattleCharacter* c : party()) {
        c->unSelected();
        if (canAct(c)) {
            setCommandFlame_(c);
            if (!c->getIsActionSetup()) {
                m_partyComplete = false;
            }
        }
    }
    for (BattleCharacter* c : foes()) {
        c->hideNameWindow();
    }
    for (BattleCharacter* c : party()) {
        if (canAct(c) && !c->getIsActionSetup()) {
            setMessage(1, c->getDisplayName());
            c->setDoDefense(false);
            c->selected();
            m_actor = c;
            m_waitingCommand = true;
            m_collecting = true;
            if (m_delegate) {
                m_delegate->battleNextActionEvent(c);
            }
            return;
        }
    }
    completePartyAction_();
    if (m_delegate) {
        m_delegate->showInputConfirmWindow();
    }
}

void PvpBattleRealTimeManager::completePartyAction_()
{
    m_partyComplete = true;
    m_collecting = false;
    m_waitingCommand = false;
    for (BattleCharacter* c : party()) {
        setCommandFlame_(c);
        if (pvpactionlog::pvpcharacteractioninfo* record = recordOf_(c)) {
            record->personalAI = c->getPersonalAI();
        }
    }
}

BattleCharacter* PvpBattleRealTimeManager::at_(int position) const
{
    return position >= 0 && position < static_cast<int>(order().size()) ? order()[position] : nullptr;
}

void PvpBattleRealTimeManager::updateCharacterActionInfo(int action, int target, int skillSlot)
{
    BattleCharacter* actor = m_actor;
    if (!actor) {
        return;
    }
    if (PvpActionInfoManager* actions = PvpActionInfoManager::getInstance()) {
        actions->updateTempActorCharaInfo(actor);
        actions->updateTempActionInfo(action, skillSlot == -1 ? -1 : skillIdOf(actor, skillSlot), skillSlot);
        BattleCharacter* aimed = at_(target);
        actions->updateTempTargetCharaInfo(aimed, aimed ? target : -1);
    }
    actor->setIsActionSetup(true);
}

void PvpBattleRealTimeManager::takeAIForMembers_(bool keepCommanded)
{
    for (BattleCharacter* c : party()) {
        bool keep = keepCommanded ? c->getIsActionSetup() && !c->getIsAIMode() : c->getIsActionSetup();
        if (keep) {
            continue;
        }
        m_actor = c;
        c->setIsAIMode(true);
        c->setUseAI(c->getPersonalAI());
        updateCharacterActionInfo(BATTLE_ACTION_ATTACK, -1, -1);
        c->setFlameAI();
    }
}

void PvpBattleRealTimeManager::updateAllCharacterActionInfo_AI() { takeAIForMembers_(true); }

void PvpBattleRealTimeManager::updateLastCharacterActionInfo_AI() { takeAIForMembers_(false); }

void PvpBattleRealTimeManager::backtoPrevCharacter()
{
    const std::vector<BattleCharacter*>& members = party();
    for (size_t i = members.size(); i-- > 0;) {
        BattleCharacter* c = members[i];
        if (!canAct(c)) {
            continue;
        }
        if (!c->getIsActionSetup()) {
            c->unSelected();
            continue;
        }
        c->setIsActionSetup(false);
        c->setIsAIMode(false);
        m_partyComplete = false;
        m_actor = c;
        c->selected();
        return;
    }
}

void PvpBattleRealTimeManager::setupPartyActionWithoutConfirm()
{
    unschedule(kSetupKey);
    if (session()->getIsRetire()) {
        return;
    }
    if (windowBusy_()) {
        after(kSetupKey, kWindowRetry, [this] { setupPartyActionWithoutConfirm(); });
        return;
    }
    showText_("PVPBATTLEREALTIMEMANAGER_732_0_135");
    showText_("PVPBATTLEREALTIMEMANAGER_735_0_135");
    completePartyAction_();
    waitStartingBattle();
}

// ---- Starting the round ----

void PvpBattleRealTimeManager::waitStartingBattle()
{
    if (m_outcome != kRunning) {
        return;
    }
    m_collecting = false;
    m_waitingCommand = false;
    PvpSetupManager* setup = session();
    if (m_liveBattle && !setup->getIsRivalConnectionClose()) {
        sendRTBattleRequest_();
        // The rival's round may have come while the own commands were still being chosen: it
        // was merged then and will not come again.
        if (m_rivalRoundTaken == m_turnNo) {
            cancelDefense_();
            sortActionOrder_();
            startBattle();
            return;
        }
        m_waitingForRival = true;
        return;
    }
    if (m_liveBattle) {
        changeEnemyToAI_();
        sortActionOrder_();
        startBattle();
        return;
    }
    saveTmpBattleDataPvp_();
    changeEnemyToAI_();
    reauestActionLog();
    cancelDefense_();
    sortActionOrder_();
    startBattle();
}

picojson::object PvpBattleRealTimeManager::createRTBattleRequest_() const
{
    PvpSetupManager* setup = session();
    picojson::object message;
    message["uri"] = picojson::value("battle");
    message["round"] = picojson::value(static_cast<double>(m_turnNo));
    message["userId"] = picojson::value(static_cast<double>(m_userId));
    message["battleTag"] = picojson::value(setup->getBattleTag());
    if (PvpActionInfoManager* actions = PvpActionInfoManager::getInstance()) {
        actions->createRTBActionInfoJsonObject(message);
    }
    setup->createRTBStatusInfoJsonObject(message);
    return message;
}

void PvpBattleRealTimeManager::sendRTBattleRequest_()
{
    picojson::object message = createRTBattleRequest_();
    if (!GameWebSocket::sharedManager()->connectSendWithObj(message, "battle")) {
        ConnectionStateManager::getinstance()->setErrorDiaWithCode(ConnectionStateManager::kErrorConnection);
    }
    reauestActionLog();
}

void PvpBattleRealTimeManager::reauestActionLog()
{
    picojson::object body;
    if (PvpActionInfoManager* actions = PvpActionInfoManager::getInstance()) {
        actions->createRTBActionInfoJsonObject(body, m_turnNo);
    }
    if (PvpCSLogManager* log = PvpCSLogManager::getInstance()) {
        log->addCSLogList();
        log->createCSLogJsonObject(body);
        log->keepRound(m_turnNo - 1);
    }
    if (session()->battleKind == kEndlessKind) {
        return;  // built and dropped
    }
    KvHttpClient::sharedKvHttpClient()->request(kActionLogApi, &body, this,
                                                callfuncND_selector(PvpBattleRealTimeManager::completeReauestActionLog));
}

void PvpBattleRealTimeManager::saveTmpBattleDataPvp_()
{
    PvpRetryManager::createInstance()->writeBattleDataPvp(
        m_turnNo, m_friendList, m_enemyList, m_actionOrder, session(), PvpEndlessBattleInfoManager::getInstance(),
        PvpRankLeagueInfoManager::getInstance(), PvpRewardManager::getInstance(), PvpActionInfoManager::getInstance());
}

void PvpBattleRealTimeManager::changeEnemyToAI_()
{
    for (BattleCharacter* c : foes()) {
        c->setIsAIMode(true);
        c->setIsActionSetup(true);
        if (pvpactionlog::pvpcharacteractioninfo* record = recordOf_(c)) {
            record->personalAI = c->getPersonalAI();
        }
    }
    session()->setIsRivalAIMode(true);
}

void PvpBattleRealTimeManager::cancelDefense_()
{
    PvpSetupManager* setup = session();
    for (BattleCharacter* c : order()) {
        if (setup->getActionTypeInfo(c) != BATTLE_ACTION_DEFENSE) {
            c->setDoDefense(false);
        }
    }
}

void PvpBattleRealTimeManager::sortActionOrder_() { sortBySpeedAndBogyoAndCoverswap(); }

// ---- The channel ----

void PvpBattleRealTimeManager::onMessage(const GameWebSocket::Data& data)
{
    if (m_messagesStopped || !data.bytes) {
        return;
    }
    GameWebSocket* channel = GameWebSocket::sharedManager();
    ConnectionStateManager* connection = ConnectionStateManager::getinstance();
    const std::string uri = channel->getURI(data.bytes, data.len);
    picojson::object message;
    channel->getObject(message, data.bytes, data.len);
    PvpSetupManager* setup = session();
    if (uri == "battle") {
        if (!JsonRead::has(message, "round")) {
            return;
        }
        // A round that is not an integer is no round at all; another one is out of step.
        int64_t round = 0;
        if (JsonRead::integer(message, "round", 1, INT_MAX, round) && round == m_turnNo) {
            receiveRTBattleResponse_(message);
            return;
        }
        invalidMessage_(data);
    } else if (uri == "error") {
        // Only the rival's id names a rival that left.
        if (!setup->namesRival(message, "user")) {
            return;
        }
        setup->setIsRivalConnectionClose(true);
        if (m_waitingForRival) {
            changeEnemyToAI_();
            m_waitingForRival = false;
            sortActionOrder_();
            startBattle();
        }
    } else if (uri == "receivebattleretire") {
        const picojson::value* tag = JsonRead::get(message, "battleTag");
        if (!tag || !tag->is<std::string>() || tag->get<std::string>() != setup->getBattleTag()) {
            return;
        }
        if (!JsonRead::has(message, "userId")) {
            m_messagesStopped = true;
            return;
        }
        int64_t retired = 0;
        if (!JsonRead::integer(message, "userId", 1, INT_MAX, retired)) {
            invalidMessage_(data);
            return;
        }
        m_messagesStopped = true;
        m_waitingCommand = true;
        if (retired == m_userId) {
            setup->setIsRetire(true);
            m_outcome = kLost;
            showText_("PVPBATTLEREALTIMEMANAGER_229_0_135");
            if (m_delegate) {
                m_delegate->battleLoseEvent();
            }
        } else {
            setup->setIsRivalRetire(true);
            m_outcome = kWon;
            showText_("PVPBATTLEREALTIMEMANAGER_239_0_135");
            if (m_delegate) {
                m_delegate->battleWinEvent(false);
            }
        }
    } else if (uri == "statuserror") {
        int code = JsonRead::num(message, "resultcode");
        if (code != ConnectionStateManager::kErrorConnection) {
            connection->setErrorDiaWithCode(code);
        }
    } else if (uri == "turnover") {
        m_messagesStopped = true;
    } else if (uri == "getpingstat") {
        connection->ReceivePingNode();
    } else {
        connection->setErrorDiaWithCode(ConnectionStateManager::kErrorConnection);
    }
}

void PvpBattleRealTimeManager::invalidMessage_(const GameWebSocket::Data& data)
{
    m_messagesStopped = true;
    GameWebSocket::sharedManager()->connectClose();
    if (m_delegate) {
        m_delegate->openBattleErrorDialog(std::string(data.bytes, data.len).c_str());
    }
}

void PvpBattleRealTimeManager::channelLost_()
{
    if (!m_liveBattle || m_outcome != kRunning) {
        return;
    }
    m_messagesStopped = true;
    m_waitingForRival = false;
    m_waitingCommand = true;
    m_outcome = kChannelLost;
    ConnectionStateManager::getinstance()->setErrorDiaWithCode(ConnectionStateManager::kErrorConnection);
}

void PvpBattleRealTimeManager::receiveRTBattleResponse_(const picojson::object& message)
{
    if (PvpActionInfoManager* actions = PvpActionInfoManager::getInstance()) {
        actions->mergePartyActionInfo(JsonRead::array(message, "pvp_actioninfo_list"));
    }
    if (!m_waitingForRival) {
        m_rivalRoundTaken = m_turnNo;
    }
    m_waitingForRival = false;
    cancelDefense_();
    sortActionOrder_();
    startBattle();
}

void PvpBattleRealTimeManager::update(float)
{
    if (!m_liveBattle) {
        return;
    }
    ConnectionStateManager* connection = ConnectionStateManager::getinstance();
    if (connection->pingTimeoutControl()) {
        if (m_delegate) {
            m_delegate->openPvpConnErrorDialog(0, ConnectionStateManager::kErrorConnection, "", "");
        }
    } else if (connection->socketCloseWithErr()) {
        int code = connection->getNodeErrCode();
        if (m_delegate) {
            m_delegate->openPvpConnErrorDialog(0, code == 0 ? ConnectionStateManager::kErrorConnection : code, "", "");
        }
        connection->finishSocketProcess();
    }
}

void PvpBattleRealTimeManager::sendRetireCode()
{
    picojson::object message;
    message["battleTag"] = picojson::value(session()->getBattleTag());
    message["userId"] = picojson::value(static_cast<double>(playerId()));
    message["uri"] = picojson::value("sendbattleretire");
    GameWebSocket::sharedManager()->connectSendWithObj(message, "sendbattleretire");
}
