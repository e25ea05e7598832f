#include "ccb/scene/pvp/CCBScenePvpBattlePlayerConfirm.h"

#include <cstdint>
#include <string>
#include <vector>

#include "battle/pvp/PvpSetupManager.h"
#include "battle/pvpbattledata.h"
#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/dialog/DialogSlot.h"
#include "ccb/scene/CCBSceneStatus.h"
#include "ccb/scene/pvp/PvpChannelWatch.h"
#include "ccb/scene/pvp/PvpPartyPager.h"
#include "ccb/scene/pvp/PvpRealTimeMatchingScene.h"
#include "ccb/scene/pvp/PvpRealTimeMessage.h"
#include "ccb/scene/pvp/PvpRealTimeStart.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsHeader.h"
#include "ccb/sceneparts/CCBScenePartsPvpPartySelectPanel.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/DataTextFormat.h"
#include "common/JsonRead.h"
#include "common/KvCommon.h"
#include "common/LocalizedText.h"
#include "data/ConnectionStateManager.h"
#include "data/KvHttpClient.h"
#include "data/KvHttpResponseData.h"
#include "data/MessageManager.h"
#include "data/MonsterParameter.h"
#include "engine/engine.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/network/CCHttpResponse.h"

using namespace engine;
using dialog_slot::closeDialog;
using dialog_slot::isOpen;

const char* const CCBScenePvpBattlePlayerConfirm::kFile = "pvp/CCBScenePvpBattlePlayerConfirm.ccbi";

SavePvpTeamData CCBScenePvpBattlePlayerConfirm::m_localPartyData[kSlotCount];
int CCBScenePvpBattlePlayerConfirm::m_nSlot = 0;
bool CCBScenePvpBattlePlayerConfirm::m_partyChanged = false;

namespace {

using Confirm = CCBScenePvpBattlePlayerConfirm;

const char* const kBattleStart = "pvp/CCBScenePvpBattleStart.ccbi";
const char* const kRealTimeMenu = "pvp/CCBScenePvpRealTimeBattleMenu.ccbi";
const char* const kFriendsList = "pvp/CCBScenePvpFriendsList.ccbi";
constexpr int kBattleStartParameter = 1234;
constexpr float kPageStepSeconds = 0.1f;
constexpr int kCentre = 1;

using pvpparty::validSlot;

PvpSetupManager* session() { return PvpSetupManager::getInstance(); }

MonsterParameter* leaderParameter(int serialId, int level)
{
    auto* parameter = new MonsterParameter();
    parameter->autorelease();
    parameter->getMonsterParameterFromSerialId(serialId, level);
    return parameter;
}

void addButtons(DialogObj* dialog, const char* noLabel, const char* yesLabel)
{
    DialogCustomBtnSeting buttons[] = {{text(noLabel), "confirm_no", kBlueButton},
                                       {text(yesLabel), "confirm_yes", kStrongButton}};
    dialog->addItemButtonGroupSetings(buttons, 2, "button");
}

std::string levelRuleText(const PvpSetupManager& setup)
{
    switch (setup.getLevelSyncFlag()) {
    case 0:
        return text("CCBSCENEPVPBATTLEPLAYERCONFIRM_2242_0");
    case 1:
        return text("CCBSCENEPVPBATTLEPLAYERCONFIRM_2244_0");
    case 2:
        return DataTextFormat::format(text("CCBSCENEPVPBATTLEPLAYERCONFIRM_2246_0"),
                                      {static_cast<int64_t>(static_cast<int>(setup.getLevelSyncVal()))});
    default:
        return text("CCBSCENEPVPBATTLEPLAYERCONFIRM_2249_0");
    }
}

} // namespace

void CCBScenePvpBattlePlayerConfirm::loadParties(CCObject* parameter)
{
    auto* integer = dynamic_cast<CCInteger*>(parameter);
    PvpSetupManager* setup = session();
    if (!integer || integer->getValue() != kReloadParameter || !setup) {
        return;
    }
    m_nSlot = validSlot(setup->partySlot) ? setup->partySlot : 0;
    for (int i = 0; i < kSlotCount; ++i) {
        m_localPartyData[i] = setup->playerParties[i];
    }
    m_partyChanged = false;
}

bool CCBScenePvpBattlePlayerConfirm::isExistLeader_(int slot)
{
    return validSlot(slot) && m_localPartyData[slot].members[0].inventoryId != -1;
}

// ---- Binding and lifecycle ----

CCBScenePvpBattlePlayerConfirm::~CCBScenePvpBattlePlayerConfirm()
{
    for (DialogObj** slot : {&m_confirmDialog, &m_partyDialog, &m_reselectDialog, &m_waitingDialog}) {
        dropDialog(*slot);
    }
}

bool CCBScenePvpBattlePlayerConfirm::isBattleCodeStyle() const
{
    PvpSetupManager* setup = session();
    return setup && setup->getBattleStyle() == 2;
}

void CCBScenePvpBattlePlayerConfirm::onEnter()
{
    CCBSceneLayer::onEnter();
    setTouchEnabled(false);
    setAnimationManager(getUserObject(), this);
    PvpSetupManager* setup = session();
    const int kind = setup ? setup->battleKind : 0;
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
        _ccbFooter->setMenuItemEnabledForButton(false);
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBScenePvpBattlePlayerConfirm::pressedFooterMenu));
        _ccbFooter->setMarqueeText("MS_F_PVP_PARTY_SELECT");
        _ccbFooter->setAnimation(4);
    }
    if (_ccbCaption) {
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBScenePvpBattlePlayerConfirm::pressedBack), nullptr, nullptr);
        _ccbCaption->setCaptionText(text("CCBSCENEPARTSCAPTION_137_0_135").c_str());
        _ccbCaption->setVisibleSortAndReset(false);
        _ccbCaption->sceneIn();
        if (kind == 1 || kind == 2) {
            _ccbCaption->setCaptionIcon(77);
        } else if (kind >= 3 && kind <= 7) {
            _ccbCaption->setCaptionIcon(70);
        }
        _ccbCaption->setGuideText("MS_T_PVP_SELECT_PARTY");
        _ccbCaption->setGuideVisible(true);
    }
    loadParties(getSceneParameter());
    updatePageInfo(m_nSlot);
    setNextEnabled(false);
    placeSinglePanel();
    finishEntry();
    GameWebSocket::sharedManager()->setDelegate(this);
    scheduleUpdate();
    if (GameWebSocket::sharedManager()->getOpen()) {
        ConnectionStateManager* connection = ConnectionStateManager::getinstance();
        connection->setOtherActionWaitStart(true);
        connection->setOtherActionPassedTime(KvCommon::getTimeMilliSeconds());
        m_entryTime = KvCommon::getTimeMilliSeconds();
        m_entryTimed = true;
    } else {
        CCString* message = MessageManager().getErrorMessagePvpRequestByReson(0);
        openConnectionErrorFromNodeDialog(setup ? setup->getMonserDerrorCode() : -1, 0,
                                          "CCBSCENEPVPBATTLEPLAYERCONFIRM_268_0",
                                          message ? message->getCString() : "");
        setNextEnabled(false);
    }
}

void CCBScenePvpBattlePlayerConfirm::onExit()
{
    unschedule(schedule_selector(CCBScenePvpBattlePlayerConfirm::playPageStep));
    unscheduleUpdate();
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    GameWebSocket* socket = GameWebSocket::sharedManager();
    if (socket->getDelegate() == this) {
        socket->setDelegate(nullptr);
    }
    CCBSceneLayer::onExit();
}

void CCBScenePvpBattlePlayerConfirm::update(float)
{
    ConnectionStateManager* connection = ConnectionStateManager::getinstance();
    if (connection->pingTimeoutControl()) {
        pvpErrorDialogHandle(0, ConnectionStateManager::kErrorConnection, 0);
    } else if (connection->socketCloseWithErr()) {
        const int code = connection->getNodeErrCode();
        pvpErrorDialogHandle(code != 0 ? code : ConnectionStateManager::kErrorConnection, 0, 0);
    } else if (connection->otherActionWaitControl()) {
        pvpErrorDialogHandle(connection->getNodeErrCode(), 0, 0);
    } else if (!m_entryTimed || ConnectionStateManager::elapsedSince(m_entryTime) > kConfirmLimitMillis) {
        pvpErrorDialogHandle(0, ConnectionStateManager::kErrorConnection, 0);
    }
}

void CCBScenePvpBattlePlayerConfirm::setTouchEnabled(bool enabled)
{
    CCBSceneLayer::setTouchEnabled(enabled);
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(enabled);
    }
    if (CCScrollLayer* pager = getScrollLayer()) {
        pager->setTouchEnabled(enabled);
    }
    if (_ccbCaption) {
        _ccbCaption->setBackEnabled(enabled);
        _ccbCaption->setBackButtonEnabled(enabled);
        _ccbCaption->setTouchEnabled(enabled);
        _ccbCaption->setPartyTouchEnabled(enabled);
    }
}

void CCBScenePvpBattlePlayerConfirm::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneIdle") {
        if (_ccbPanels && !getScrollLayer()) {
            if (_ccbNodePanel) {
                _ccbNodePanel->removeChildByTag(pvpparty::kPanelTag, true);
            }
            if (CCScrollLayer* pager =
                    pvpparty::createPager(_ccbNodePanel, m_localPartyData, m_nSlot, this, this)) {
                _ccbPanels->addChild(pager, 0, pvpparty::kPanelTag);
            }
            if (_ccbFooter) {
                _ccbFooter->setZOrder(1);
            }
        }
        setKeypadEnabled(true);
        setTouchEnabled(true);
        PvpSetupManager* setup = session();
        // A channel closed at entry leaves its dialog up and "next" off for good.
        setNextEnabled(m_entryTimed && isExistLeader_(m_nSlot) && (!setup || setup->getMonserDerrorCode() == -1));
    } else if (timeline == "SceneOut" || timeline == "SceneOutQuest" || timeline == "SceneToStatus") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, m_statusParameter);
    } else if (timeline == "SceneSave") {
        startBattle();
    }
}

// ---- Panels and the pager ----

template <class F> void CCBScenePvpBattlePlayerConfirm::forEachPanel(F apply) const
{
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (CCBScenePartsPvpPartySelectPanel* panel = getPanel(slot)) {
            apply(panel, slot);
        }
    }
}

void CCBScenePvpBattlePlayerConfirm::updatePageInfo(int page)
{
    showPageMarker(page);
    if (_ccbConfirmChangeMessage) {
        _ccbConfirmChangeMessage->setString(
            DataTextFormat::format(text("CCBSCENEPVPBATTLEPLAYERCONFIRM_1888_0"), {static_cast<int64_t>(page + 1)})
                .c_str());
    }
}

void CCBScenePvpBattlePlayerConfirm::showCurrentArrows()
{
    if (CCBScenePartsPvpPartySelectPanel* panel = getPanel(m_nSlot)) {
        panel->setLeftArrowVisible(m_nSlot != 0);
        panel->setRightArrowVisible(m_nSlot != kSlotCount - 1);
    }
}

void CCBScenePvpBattlePlayerConfirm::scrollLayerScrollingStarted(CCScrollLayer*)
{
    m_scrolling = true;
    setNextEnabled(false);
    forEachPanel([](CCBScenePartsPvpPartySelectPanel* panel, int) {
        panel->setLeftArrowVisible(false);
        panel->setRightArrowVisible(false);
    });
}

void CCBScenePvpBattlePlayerConfirm::scrollLayerScrolledToPageNumber(CCScrollLayer*, unsigned int page)
{
    const int p = validSlot(static_cast<int>(page)) ? static_cast<int>(page) : 0;
    if (m_arrowScroll) {
        setTouchEnabled(true);
    } else if (p != m_nSlot) {
        m_pendingClicks = p > m_nSlot ? p - m_nSlot : m_nSlot - p;
        schedule(schedule_selector(CCBScenePvpBattlePlayerConfirm::playPageStep), kPageStepSeconds);
    }
    m_nSlot = p;
    m_scrolling = m_arrowScroll = false;
    updatePageInfo(m_nSlot);
    setNextEnabled(true);
    setTouchEnabled(true);
    showCurrentArrows();
    if (!isOpen(m_confirmDialog)) {
        setNextEnabled(isExistLeader_(m_nSlot));
    }
}

void CCBScenePvpBattlePlayerConfirm::playPageStep(float)
{
    playSE("se_00001");
    if (--m_pendingClicks <= 0) {
        unschedule(schedule_selector(CCBScenePvpBattlePlayerConfirm::playPageStep));
    }
}

void CCBScenePvpBattlePlayerConfirm::movePage(int tag)
{
    CCScrollLayer* pager = getScrollLayer();
    if (!pager || m_arrowScroll || m_scrolling || !pvpparty::canMovePage(pager, tag)) {
        return;
    }
    scrollLayerScrollingStarted(pager);
    pvpparty::movePage(pager, tag);
    setTouchEnabled(false);
    m_arrowScroll = true;
    playSE("se_00001");
}

void CCBScenePvpBattlePlayerConfirm::eventTouchEnd(CCObject* sender, CCTouch*)
{
    if (pvpparty::partyOf(sender) != m_nSlot || !isTouchEnabled()) {
        return;
    }
    const int tag = pvpparty::tagOf(sender);
    if (pvpparty::isArrow(tag)) {
        movePage(tag);
    } else if (!m_scrolling) {
        openStatus(tag);
    }
}

void CCBScenePvpBattlePlayerConfirm::eventLongTimeTouch(CCObject* sender)
{
    const int tag = pvpparty::tagOf(sender);
    if (pvpparty::partyOf(sender) == m_nSlot && isTouchEnabled() && !pvpparty::isArrow(tag)) {
        openStatus(tag);
    }
}

void CCBScenePvpBattlePlayerConfirm::openStatus(int member)
{
    if (member < 0 || member >= kSlotCount || !validSlot(m_nSlot)) {
        return;
    }
    const savemonsterdata& record = m_localPartyData[m_nSlot].members[member];
    if (record.inventoryId == -1 || record.serialid == 0) {
        return;
    }
    runToStatus(CCBSceneStatus::createParameterFromPvpMonsterData(record, kFile, nullptr));
}

void CCBScenePvpBattlePlayerConfirm::changeScene(const char* file) { leaveWithChosenPage(file); }

// ---- Next, back, the footer and the back key ----

void CCBScenePvpBattlePlayerConfirm::pressedNext(CCObject*, CCControlEvent)
{
    ConnectionStateManager::getinstance()->setOtherActionWaitStart(false);
    playSE("se_00001");
    if (!isBattleCodeStyle()) {
        openConfirmDialog();
        return;
    }
    openConnectionDialogWithBtn(kRealTimeMenu);
    setTouchEnabled(false);
    setNextEnabled(false);
    session()->setSelectedSlot(m_nSlot);
    if (PvpRealTimeMessage::send(PvpRealTimeMessage::createDeckSelected())) {
        openConnectionDialogWithBtn(kRealTimeMenu);
    }
}

void CCBScenePvpBattlePlayerConfirm::pressedBack(CCObject*)
{
    ConnectionStateManager::getinstance()->finishSocketProcess();
    playSE("se_00003");
    PvpSetupManager* setup = session();
    changeScene(setup && setup->battleKind == 1 ? kRealTimeMenu : kFriendsList);
}

void CCBScenePvpBattlePlayerConfirm::keyBackClicked()
{
    if (KvHttpClient::sharedKvHttpClient()->getPhpRequestStat() == 1) {
        return;
    }
    if (isOpen(m_confirmDialog) || isOpen(m_partyDialog)) {
        pressedDialogButtonName("confirm_no");
    } else {
        pressedBack(nullptr);
    }
}

void CCBScenePvpBattlePlayerConfirm::pressedFooterMenu(CCObject* target)
{
    // The footer posts the file name as a plain character string.
    const char* file = reinterpret_cast<const char*>(target);
    if (file && isTouchEnabled()) {
        changeScene(file);
    }
}

// ---- Dialogs ----

void CCBScenePvpBattlePlayerConfirm::showDialog(DialogObj* dialog)
{
    dialog->open();
    setTouchEnabled(false);
    setNextEnabled(false);
    forEachPanel([](CCBScenePartsPvpPartySelectPanel* panel, int) { panel->setConfirmMode(true); });
}

void CCBScenePvpBattlePlayerConfirm::leaveConfirmMode()
{
    forEachPanel([](CCBScenePartsPvpPartySelectPanel* panel, int slot) {
        panel->setConfirmMode(false);
        if (slot == 0) {
            panel->setLeftArrowVisible(false);
        } else if (slot == kSlotCount - 1) {
            panel->setRightArrowVisible(false);
        }
    });
}

void CCBScenePvpBattlePlayerConfirm::openConfirmDialog()
{
    DialogObj* dialog = openDialogIn(m_confirmDialog);
    if (!dialog) {
        return;
    }
    dialog->setPosition(CCPoint(160.f, 240.f));
    dialog->addItemTitleString(text("CCBSCENEPVPBATTLEPLAYERCONFIRM_1819_00_135"), "title");
    dialog->addItemString(text("CCBSCENEPVPBATTLEPLAYERCONFIRM_1782_0"), kCentre, kCentre, ccWHITE, "info_1");
    addButtons(dialog, "DIALOGITEMTEXT_132_0", "DIALOGITEMTEXT_131_0");
    showDialog(dialog);
}

void CCBScenePvpBattlePlayerConfirm::openPartyConfirmDialog()
{
    PvpSetupManager* setup = session();
    DialogObj* dialog = setup ? openDialogIn(m_partyDialog) : nullptr;
    if (!dialog) {
        return;
    }
    dialog->addItemTitleString(text("CCBSCENEPVPBATTLEPLAYERCONFIRM_2308_00_135"), "title");
    const bool attacker = setup->getIsAttackerSide();
    const bool levelSync = setup->getLevelSyncFlag() != 0;
    const int rivalLevel = attacker ? m_defenderLeaderLevel : m_attackerLeaderLevel;
    const int ownLevel = attacker ? m_attackerLeaderLevel : m_defenderLeaderLevel;
    dialog->addItemPVPUserInfoBar(
        attacker ? setup->defenderUserInfo : setup->attackerUserInfo, rivalLevel, 0, 0,
        leaderParameter(attacker ? m_defenderLeaderSerialId : m_attackerLeaderSerialId, rivalLevel), nullptr,
        "info_1", levelSync, setup->getIsFirstMatch());
    if (CCSprite* vs = CCSprite::create("images/layout/icon_vs.png")) {
        dialog->addPvpVSSprite(vs, "vs");
    }
    dialog->addItemPVPUserInfoBar(
        attacker ? setup->attackerUserInfo : setup->defenderUserInfo, ownLevel, 0, 0,
        leaderParameter(attacker ? m_attackerLeaderSerialId : m_defenderLeaderSerialId, ownLevel), nullptr,
        "info_2", levelSync, false);
    dialog->addItemString(levelRuleText(*setup), kCentre, kCentre, ccWHITE, "info_3");
    addButtons(dialog, "CCBSCENEPVPBATTLEPLAYERCONFIRM_2259_0", "CCBSCENEPVPBATTLEPLAYERCONFIRM_2260_0");
    showDialog(dialog);
}

void CCBScenePvpBattlePlayerConfirm::openReselectDialog()
{
    KvHttpClient::sharedKvHttpClient()->clearAllRequestQueue();
    DialogObj* dialog = openDialogIn(m_reselectDialog);
    if (!dialog) {
        return;
    }
    dialog->setPosition(CCPoint(160.f, 240.f));
    dialog->addItemTitleString("エラー", "title");
    dialog->addItemString(text("CCBSCENEPVPBATTLEPLAYERCONFIRM_1832_0"), kCentre, kCentre, ccWHITE, "info_1");
    dialog->addItemString(text("CCBSCENEPVPBATTLEPLAYERCONFIRM_1834_0"), kCentre, kCentre, ccWHITE, "info_2");
    DialogCustomBtnSeting ok[] = {{text("DIALOGITEMTEXT_131_0"), "reselect_ok", kStrongButton}};
    dialog->addItemButtonGroupSetings(ok, 1, "button");
    showDialog(dialog);
}

void CCBScenePvpBattlePlayerConfirm::openWaitingDialog()
{
    DialogObj* dialog = openDialogIn(m_waitingDialog);
    if (!dialog) {
        return;
    }
    dialog->setPosition(CCPoint(160.f, 240.f));
    dialog->addItemTitleString(text("CCBSCENEPVPBATTLEPLAYERCONFIRM_1923_00_135"), "title");
    dialog->addItemString(text("CCBSCENEPVPBATTLEPLAYERCONFIRM_1875_0"), kCentre, kCentre, ccWHITE, "info_1");
    showDialog(dialog);
}

void CCBScenePvpBattlePlayerConfirm::confirmYes()
{
    PvpSetupManager* setup = session();
    if (!isBattleCodeStyle()) {
        closeDialog(m_confirmDialog);
        m_nextSceneName = kBattleStart;
        runTimeline("SceneSave");
        return;
    }
    closeDialog(m_partyDialog);
    m_ownConfirmed = true;
    setTouchEnabled(false);
    PvpRealTimeMessage::send(PvpRealTimeMessage::createBattleConfirm(true));
    if (m_rivalConfirmed && setup->getIsAttackerSide()) {
        m_nextSceneName = kBattleStart;
        runTimeline("SceneSave");
    } else {
        openWaitingDialog();
    }
}

void CCBScenePvpBattlePlayerConfirm::confirmNo()
{
    if (!isBattleCodeStyle()) {
        closeDialog(m_confirmDialog);
        setTouchEnabled(true);
        forEachPanel([](CCBScenePartsPvpPartySelectPanel* panel, int) { panel->setConfirmMode(false); });
        setNextEnabled(true);
        return;
    }
    playSE("se_00003");
    closeDialog(m_partyDialog);
    m_ownConfirmed = m_rivalConfirmed = false;
    PvpRealTimeMessage::send(PvpRealTimeMessage::createBattleConfirm(false));
    setTouchEnabled(true);
    leaveConfirmMode();
    setNextEnabled(true);
}

void CCBScenePvpBattlePlayerConfirm::pressedDialogButtonName(const std::string& name)
{
    if (name == "http_conn_wait_cancel") {
        ConnectionStateManager::getinstance()->finishSocketProcess();
        closeConnectionDialogWithBtn();
        CCBSceneManager::sharedCCBSceneManager()->openScene(kRealTimeMenu, nullptr, nullptr);
        return;
    }
    CCBSceneLayer::pressedDialogButtonName(name);
    if (name == "http_errdig_ok") {
        if (isBattleCodeStyle()) {
            ConnectionStateManager::getinstance()->finishSocketProcess();
            CCBSceneManager::sharedCCBSceneManager()->openScene(kRealTimeMenu, nullptr, nullptr);
        } else {
            runTimeline("SceneIn");
            setNextEnabled(true);
        }
    } else if (name == "reselect_ok") {
        playSE("se_00001");
        closeDialog(m_reselectDialog);
        // Back to choosing: the arrows answer again.
        leaveConfirmMode();
        setTouchEnabled(true);
        setNextEnabled(true);
    } else if (name == "confirm_yes") {
        confirmYes();
    } else if (name == "confirm_no") {
        confirmNo();
    } else if (name == "yes" || name == "no") {
        playSE(name == "yes" ? "se_00002" : "se_00003");
        forEachPanel([this](CCBScenePartsPvpPartySelectPanel* panel, int slot) {
            panel->init(&m_localPartyData[slot], slot, this);
        });
    } else if (name == "ok") {
        playSE("se_00001");
    }
}

// ---- The channel ----

void CCBScenePvpBattlePlayerConfirm::onMessage(const GameWebSocket::Data& data)
{
    GameWebSocket* socket = GameWebSocket::sharedManager();
    picojson::object message;
    socket->getObject(message, data.bytes, data.len);
    const std::string uri = socket->getURI(data.bytes, data.len);
    PvpSetupManager* setup = session();
    if (uri != "getpingstat" && uri != "error") {
        closeConnectionDialogWithBtn();
    }
    if (uri == "rivaldeckselected") {
        m_rivalSlot = JsonRead::num(message, "partyslot");
        m_rivalUserId = JsonRead::num(message, "enemyId");
        if (setup) {
            picojson::object body;
            setup->createBattleDataForConfirmBattleRealTime(body, m_rivalUserId, m_nSlot, m_rivalSlot);
            httpRequest("pvp/battle/confirmBattle", &body, this,
                        callfuncND_selector(CCBScenePvpBattlePlayerConfirm::onHttpRequestCompletedConfirmBattle));
        }
    } else if (uri == "rivalbattleconfirm") {
        rivalBattleConfirm(message);
    } else if (uri == "receivebattleid") {
        // Only the defender starts on the attacker's battle id.
        if (setup && !setup->getIsAttackerSide()) {
            closeDialog(m_waitingDialog);
            setup->setBattleId(JsonRead::num(message, "battle_id"));
            m_nextSceneName = kBattleStart;
            runTimeline("SceneSave");
        }
    } else if (uri == "battleready") {
        ConnectionStateManager::getinstance()->setOtherActionPassedTime(0);
        closeConnectionDialog();
        CriManager::sharedCriManager()->stopADXBGM(0.2f);
        CCBSceneManager::sharedCCBSceneManager()->openScene(kBattleStart, "SceneIn",
                                                            CCInteger::create(kBattleStartParameter));
    } else {
        pvpchannel::recordMessage(uri, message);
    }
}

void CCBScenePvpBattlePlayerConfirm::rivalBattleConfirm(const picojson::object& message)
{
    PvpSetupManager* setup = session();
    if (!setup || JsonRead::str(message, "battleTag") != setup->getBattleTag()) {
        return;
    }
    if (JsonRead::num(message, "confirm") != 0) {
        m_rivalConfirmed = true;
        if (m_ownConfirmed && setup->getIsAttackerSide()) {
            closeDialog(m_waitingDialog);
            m_nextSceneName = kBattleStart;
            runTimeline("SceneSave");
        }
        return;
    }
    m_ownConfirmed = m_rivalConfirmed = false;
    closeDialog(m_partyDialog);
    closeDialog(m_waitingDialog);
    openReselectDialog();
    showCurrentArrows();
}

// ---- Requests and replies ----

void CCBScenePvpBattlePlayerConfirm::onHttpRequestCompletedConfirmBattle(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    closePvpConnectionDialog();
    PvpSetupManager* setup = session();
    if (checkResponsePvpError(&reply) || !setup) {
        setTouchEnabled(false);
        return;
    }
    updateServerData(&reply);
    setup->setConfirmBattleInfo(reply);
    const picojson::object& root = JsonRead::asObject(reply.getRoot());
    const picojson::object& attacker = JsonRead::object(root, "atk_leader");
    const picojson::object& defender = JsonRead::object(root, "def_leader");
    m_attackerLeaderSerialId = JsonRead::num(attacker, "serialid");
    m_attackerLeaderLevel = JsonRead::num(attacker, "lv");
    m_defenderLeaderSerialId = JsonRead::num(defender, "serialid");
    m_defenderLeaderLevel = JsonRead::num(defender, "lv");
    PvpRealTimeMatchingScene::setUserRank_AvgLevel(setup->attackerUserInfo, JsonRead::object(root, "atk_user_info"));
    PvpRealTimeMatchingScene::setUserRank_AvgLevel(setup->defenderUserInfo, JsonRead::object(root, "def_user_info"));
    closeConnectionDialogWithBtn();
    openPartyConfirmDialog();
}

void CCBScenePvpBattlePlayerConfirm::startBattle()
{
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
        _ccbFooter->setMenuItemEnabledForButton(false);
    }
    PvpSetupManager* setup = session();
    if (!isBattleCodeStyle()) {
        return;
    }
    pvpstart::send(*this, *setup, m_rivalUserId, m_nSlot, m_rivalSlot,
                   callfuncND_selector(CCBScenePvpBattlePlayerConfirm::onHttpRequestCompletedStartBattleRealTime),
                   callfuncND_selector(CCBScenePvpBattlePlayerConfirm::onHttpRequestCompletedStartBattleRealTimeSub));
}

bool CCBScenePvpBattlePlayerConfirm::acceptStartReply(void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    closePvpConnectionDialog();
    PvpSetupManager* setup = session();
    if (checkResponsePvpError(&reply) || !setup) {
        setTouchEnabled(false);
        return false;
    }
    updateServerData(&reply);
    pvpstart::take(*setup, reply);
    return true;
}

void CCBScenePvpBattlePlayerConfirm::onHttpRequestCompletedStartBattleRealTime(CCNode*, void* response)
{
    if (acceptStartReply(response)) {
        PvpRealTimeMessage::send(PvpRealTimeMessage::createSendBattleId());
        PvpRealTimeMessage::send(PvpRealTimeMessage::createBattlePrepareComplete());
    }
}

void CCBScenePvpBattlePlayerConfirm::onHttpRequestCompletedStartBattleRealTimeSub(CCNode*, void* response)
{
    if (acceptStartReply(response)) {
        PvpRealTimeMessage::send(PvpRealTimeMessage::createBattlePrepareComplete());
    }
}
