#include "ccb/scene/pvp/PvpRealTimeMatchingScene.h"

#include <algorithm>
#include <limits>

#include "battle/pvp/PvpSetupManager.h"
#include "battle/pvpbattledata.h"
#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/pvp/PvpChannelWatch.h"
#include "ccb/scene/pvp/PvpRealTimeMessage.h"
#include "ccb/scene/pvp/PvpRealTimeStart.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsCommonListView.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/DataTextFormat.h"
#include "common/JsonRead.h"
#include "common/KvCommon.h"
#include "common/KvSettings.h"
#include "data/ConnectionStateManager.h"
#include "data/KvHttpResponseData.h"
#include "data/MonsterParameter.h"
#include "data/PvpInfo.h"
#include "data/StateManager.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCDirector.h"
#include "engine/network/CCHttpResponse.h"
#include "platform/android/NativeCooperarion.h"

using namespace engine;

const char* const PvpRealTimeMatchingScene::kBattleMenuFile = "pvp/CCBScenePvpRealTimeBattleMenu.ccbi";
const char* const PvpRealTimeMatchingScene::kBattleStartFile = "pvp/CCBScenePvpBattleStart.ccbi";
const char* const PvpRealTimeMatchingScene::kPartyConfirmFile = "pvp/CCBScenePvpBattleOfflinePlayerConfirm.ccbi";

namespace {

constexpr int kAlignLeft = 0;
constexpr int kAlignCentre = 1;
const char* const kJoinerEntry = "pvp/CCBScenePvpBattlePlayerConfirm.ccbi";
const char* const kHostEntry = "OPEN_BATTLE_OPTION_SETTING";

std::string pvpRealTimeMatchingSceneText(const char* key) { return key ? CCLocalizedString(key, "") : ""; }

PvpSetupManager* session() { return PvpSetupManager::getInstance(); }

} // namespace

PvpRealTimeMatchingScene::PvpRealTimeMatchingScene(const TextKeys& keys)
    : PvpRealTimeSceneBase(nullptr, kBattleMenuFile, kPartyConfirmFile), m_keys(keys)
{
}

PvpRealTimeMatchingScene::~PvpRealTimeMatchingScene()
{
    for (DialogObj* slot : {m_partyDialog, m_waitingDialog, m_rulesDialog}) {
        CC_SAFE_RELEASE(slot);
    }
}

void PvpRealTimeMatchingScene::setDefaultOptions_()
{
    if (PvpSetupManager* setup = session()) {
        setup->setLevelSyncFlag(0);
        setup->setTwiceHPFlag(false);
        setup->setBlockNonFriend(false);
        setup->setBlockDupulicateMonster(false);
    }
}

void PvpRealTimeMatchingScene::selectButton_(CCObject*, const char* name, CCObject*)
{
    if (m_busy || !name) {
        return;
    }
    m_busy = true;
    const std::string which = name;
    if (which == kJoinerEntry) {
        playSE("se_00001");
    }
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    if (which == kJoinerEntry || which == kHostEntry) {
        pvpchannel::clearForNewBattle();
        openEntryDialog();
        return;
    }
    leaveFor(which);
}

bool PvpRealTimeMatchingScene::backToDialog()
{
    auto isOpen = [](DialogObj* dialog) { return dialog && dialog->isOpen(); };
    if (isOpen(m_codeInputDialog)) {
        pressedDialogButtonName("key_codeinput_cancel");
    } else if (isOpen(m_codeDialog)) {
        pressedDialogButtonName("key_getbattle_code_cancle");
    } else if (isOpen(m_errorDialog)) {
        pressedDialogButtonName("key_error_ok");
    } else if (isOpen(m_rulesDialog)) {
        closeDialog(m_rulesDialog);
        pressedDialogButtonName("key_error_ok");
    } else {
        return false;
    }
    return true;
}

// ---- The channel ----

void PvpRealTimeMatchingScene::onMessage(const GameWebSocket::Data& data)
{
    ConnectionStateManager* connection = ConnectionStateManager::getinstance();
    picojson::object message;
    const std::string uri = readMessage(data, message);
    PvpSetupManager* setup = session();
    if (roleMessage(uri, message)) {
        return;
    }
    if (uri == "battleready") {
        connection->setOtherActionPassedTime(0);
        battle();
    } else if (uri == "receivebattleid") {
        // Only the defender starts on the attacker's battle id.
        if (setup && !setup->getIsAttackerSide()) {
            closeDialog(m_waitingDialog);
            setup->setBattleId(JsonRead::num(message, "battle_id"));
            m_nextScene = kBattleStartFile;
            leaveForBattle();
        }
    } else if (uri == "matchedbattlecode") {
        matchedBattleCode(message);
    } else if (uri == "rivalbattleconfirm") {
        rivalBattleConfirm(message);
    } else if (uri == "battlerequestaccepted") {
        if (_ccbCaption) {
            _ccbCaption->setBackButtonEnabled(true);
        }
        closeConnectionDialogWithBtn();
        closeConnectionDialog();
        if (setup) {
            setup->setBattleTag(JsonRead::str(message, "battleTag"));
        }
        deckselected();
    } else if (uri == "rivaldeckselected") {
        m_rivalSlot = JsonRead::num(message, "partyslot");
        m_rivalUserId = JsonRead::num(message, "enemyId");
        if (setup) {
            closeConnectionDialogWithBtn();
            picojson::object body;
            setup->createBattleDataForConfirmBattleRealTime(body, m_rivalUserId, setup->getSelectedSlot(), m_rivalSlot);
            httpRequest("pvp/battle/confirmBattle", &body, this,
                        callfuncND_selector(PvpRealTimeMatchingScene::onHttpRequestCompletedConfirmBattle));
        }
    } else if (uri == "battlecodefailed" || uri == "battlerequestfailed") {
        closeConnectionDialogWithBtn();
        connection->setReasonDiaWithCode(JsonRead::num(message, "reasoncode"));
    } else {
        pvpchannel::recordMessage(uri, message);
    }
}

void PvpRealTimeMatchingScene::matchedBattleCode(const picojson::object& message)
{
    if (_ccbCaption) {
        _ccbCaption->setBackButtonEnabled(true);
    }
    closeConnectionDialogWithBtn();
    closeDialog(m_codeDialog);
    closeDialog(m_codeInputDialog);
    const PvpRealTimeMessage::MatchedBattleCode matched = PvpRealTimeMessage::readMatchedBattleCode(message);
    const bool firstMatch = pvpchannel::isFirstMatch(m_matchedIds, matched.rivalUserId);
    PvpSetupManager* setup = session();
    if (setup) {
        setup->setTimerCounter(static_cast<float>(matched.waittime));
        setup->setIsFirstMatch(firstMatch);
        setup->setTwiceHPFlag(matched.isHpTwice == 1);
    }
    if (m_vibrate && setup && setup->getIsAttackerSide()) {
        NativeCooperarion::vibrate();
    }
    pingWithMatch(message);
    matchedRole(message);
    if (!setup) {
        return;
    }
    pvpbattledata::pvpbattleuserinfo& rival =
        setup->getIsAttackerSide() ? setup->defenderUserInfo : setup->attackerUserInfo;
    rival.leaderLevel = matched.rivalLeaderLv;
    requestRivalInfo(matched.rivalUserId, callfuncND_selector(PvpRealTimeMatchingScene::getrivalinfo));
}

void PvpRealTimeMatchingScene::getrivalinfo(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (_ccbCaption) {
        _ccbCaption->setBackButtonEnabled(true);
    }
    if (checkResponsePvpError(&reply)) {
        return;
    }
    updateServerData(&reply);
    PvpInfo::setMasterUser(false);
    battleRequestSend();
    m_busy = false;
    if (_ccbCaption) {
        _ccbCaption->setBackButtonEnabled(false);
    }
}

void PvpRealTimeMatchingScene::battleRequestSend()
{
    send(PvpRealTimeMessage::createBattleRequest(m_battleCode));
}

void PvpRealTimeMatchingScene::deckselected()
{
    if (send(PvpRealTimeMessage::createDeckSelected())) {
        openConnectionDialogWithBtn(kBattleMenuFile);
    }
}

void PvpRealTimeMatchingScene::rivalBattleConfirm(const picojson::object& message)
{
    PvpSetupManager* setup = session();
    if (!setup || JsonRead::str(message, "battleTag") != setup->getBattleTag()) {
        return;
    }
    if (JsonRead::num(message, "confirm") != 0) {
        m_rivalConfirmed = true;
        if (m_ownConfirmed && setup->getIsAttackerSide()) {
            closeDialog(m_waitingDialog);
            m_nextScene = kBattleStartFile;
            leaveForBattle();
        }
        return;
    }
    m_rivalConfirmed = false;
    m_ownConfirmed = false;
    m_refused = true;
    closeDialog(m_partyDialog);
    closeDialog(m_waitingDialog);
    ConnectionStateManager::getinstance()->finishSocketProcess();
    changeScene(kBattleMenuFile);
}

// ---- The confirmation ----

void PvpRealTimeMatchingScene::setUserRank_AvgLevel(pvpbattledata::pvpbattleuserinfo& user,
                                                    const picojson::object& info)
{
    user.pvpRank = JsonRead::num(info, "pvp_rank");
    user.averageMonsterLevel = JsonRead::num(info, "average_mon_level");
    user.leaderStep = JsonRead::num(info, "leader_mon_step");
}

void PvpRealTimeMatchingScene::onHttpRequestCompletedConfirmBattle(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    closePvpConnectionDialog();
    if (checkResponsePvpError(&reply)) {
        setTouchEnabled(false);
        return;
    }
    updateServerData(&reply);
    PvpSetupManager* setup = session();
    if (setup) {
        setup->setConfirmBattleInfo(reply);
        const picojson::object& root = JsonRead::asObject(reply.getRoot());
        const picojson::object& attacker = JsonRead::object(root, "atk_leader");
        const picojson::object& defender = JsonRead::object(root, "def_leader");
        m_attackerLeaderSerialId = JsonRead::num(attacker, "serialid");
        m_attackerLeaderLevel = JsonRead::num(attacker, "lv");
        setUserRank_AvgLevel(setup->attackerUserInfo, JsonRead::object(root, "atk_user_info"));
        m_defenderLeaderSerialId = JsonRead::num(defender, "serialid");
        m_defenderLeaderLevel = JsonRead::num(defender, "lv");
        setUserRank_AvgLevel(setup->defenderUserInfo, JsonRead::object(root, "def_user_info"));
    }
    closeConnectionDialogWithBtn();
    if (!m_refused) {
        openPartyConfirmDialog_();
    }
}

void PvpRealTimeMatchingScene::openPartyConfirmDialog_()
{
    if (m_partyDialog && m_partyDialog->isOpen()) {
        setTouchEnabled(false);
        return;
    }
    PvpSetupManager* setup = session();
    if (!setup) {
        return;
    }
    DialogObj* dialog = newBaseDialog(m_partyDialog);
    dialog->addItemTitleString(pvpRealTimeMatchingSceneText(m_keys.partyTitle), ccYELLOW, "title");
    const bool attacker = setup->getIsAttackerSide();
    const int leaderLevel = attacker ? m_defenderLeaderLevel : m_attackerLeaderLevel;
    auto* leader = new MonsterParameter();
    leader->autorelease();
    leader->getMonsterParameterFromSerialId(attacker ? m_defenderLeaderSerialId : m_attackerLeaderSerialId, leaderLevel);
    dialog->addItemPVPUserInfoBar(attacker ? setup->defenderUserInfo : setup->attackerUserInfo, leaderLevel, 0, 0,
                                  leader, nullptr, "info_1", setup->getLevelSyncFlag() != 0, setup->getIsFirstMatch());
    dialog->addItemString(DataTextFormat::format("%s: %d%s", {pvpRealTimeMatchingSceneText(m_keys.timeLabel),
                                                              static_cast<int64_t>(setup->getTimerCounter()),
                                                              pvpRealTimeMatchingSceneText(m_keys.timeUnit)}),
                          ccYELLOW, "info_2");
    std::string level;
    switch (setup->getLevelSyncFlag()) {
    case 0:
        level = DataTextFormat::format("%s: %s", {pvpRealTimeMatchingSceneText(m_keys.rule0Label), pvpRealTimeMatchingSceneText(m_keys.rule0Value)});
        break;
    case 1:
        level = DataTextFormat::format("%s: %s", {pvpRealTimeMatchingSceneText(m_keys.rule1Label), pvpRealTimeMatchingSceneText(m_keys.rule1Value)});
        break;
    default:
        level = DataTextFormat::format("%s: %s%d", {pvpRealTimeMatchingSceneText(m_keys.rule2Label), std::string("Lv"),
                                                   static_cast<int64_t>(setup->getLevelSyncVal())});
        break;
    }
    dialog->addItemString(level, ccYELLOW, "info_3");
    if (setup->getBlockDupulicateMonster()) {
        dialog->addItemString(pvpRealTimeMatchingSceneText(m_keys.duplicateRule), kAlignLeft, kAlignLeft, ccYELLOW, "info_4");
    }
    dialog->addItemString(pvpRealTimeMatchingSceneText(m_keys.question), kAlignCentre, kAlignCentre, ccWHITE, "info_5");
    DialogCustomBtnSeting buttons[] = {
        {pvpRealTimeMatchingSceneText(m_keys.noButton), "confirm_no", kBlueButton},
        {pvpRealTimeMatchingSceneText(m_keys.yesButton), "confirm_yes", kStrongButton},
    };
    dialog->addItemButtonGroupSetings(buttons, 2, "button");
    setTouchEnabled(false);
    dialog->open();
}

void PvpRealTimeMatchingScene::openWaitingDialog_()
{
    if (m_waitingDialog && m_waitingDialog->isOpen()) {
        setTouchEnabled(false);
        return;
    }
    DialogObj* dialog = newBaseDialog(m_waitingDialog);
    dialog->setPosition(CCPoint(160.f, 240.f));
    dialog->getParent()->reorderChild(dialog, 1);
    dialog->addItemTitleString(pvpRealTimeMatchingSceneText(m_keys.waitingTitle), ccYELLOW, "title");
    dialog->addItemString(pvpRealTimeMatchingSceneText(m_keys.waitingText), kAlignCentre, kAlignCentre, ccWHITE, "info_1");
    dialog->open();
    setTouchEnabled(false);
}

// ---- Leaving for the battle ----

void PvpRealTimeMatchingScene::leaveForBattle()
{
    runTimeline("SceneOut");
}

void PvpRealTimeMatchingScene::startBattle()
{
    PvpSetupManager* setup = session();
    if (!setup) {
        return;
    }
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
        _ccbFooter->setEnabledFooterAll(false);
    }
    if (setup->getBattleStyle() != 2) {
        return;
    }
    pvpstart::send(*this, *setup, m_rivalUserId, setup->getSelectedSlot(), m_rivalSlot,
                   callfuncND_selector(PvpRealTimeMatchingScene::onHttpRequestCompletedStartBattleRealTime),
                   callfuncND_selector(PvpRealTimeMatchingScene::onHttpRequestCompletedStartBattleRealTimeSub));
}

bool PvpRealTimeMatchingScene::startReply(void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    closePvpConnectionDialog();
    if (checkResponsePvpError(&reply)) {
        setTouchEnabled(false);
        return false;
    }
    updateServerData(&reply);
    PvpSetupManager* setup = session();
    if (!setup) {
        return false;
    }
    pvpstart::take(*setup, reply);
    return true;
}

void PvpRealTimeMatchingScene::onHttpRequestCompletedStartBattleRealTime(CCNode*, void* response)
{
    if (startReply(response)) {
        send(PvpRealTimeMessage::createSendBattleId());
        send(PvpRealTimeMessage::createBattlePrepareComplete());
    }
}

void PvpRealTimeMatchingScene::onHttpRequestCompletedStartBattleRealTimeSub(CCNode*, void* response)
{
    if (startReply(response)) {
        send(PvpRealTimeMessage::createBattlePrepareComplete());
    }
}

bool PvpRealTimeMatchingScene::reconnectSock(const std::string& address)
{
    return pvpchannel::connect(this, address.empty() ? KvSettings::getText(KvSetting::ChannelFallbackHost) : address);
}

void PvpRealTimeMatchingScene::battle()
{
    closeConnectionDialog();
    CriManager::sharedCriManager()->stopADXBGM(0.2f);
    CCBSceneManager::sharedCCBSceneManager()->openScene(kBattleStartFile, "SceneIn", CCInteger::create(1234));
}

void PvpRealTimeMatchingScene::openNextScene()
{
    if (m_nextScene == "pvp/CCBScenePvpHistorySelect.ccbi") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextScene.c_str(), "SceneIn", CCInteger::create(1));
    } else if (m_nextScene == kBattleStartFile) {
        startBattle();
    } else if (!m_nextScene.empty()) {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextScene.c_str(), nullptr, CCInteger::create(10));
    }
}

void PvpRealTimeMatchingScene::onApplicationPause()
{
    ConnectionStateManager::getinstance()->setNodeErrCode(ConnectionStateManager::kErrorConnection);
    CCBSceneLayer::onApplicationPause();
}

// ---- The watchdog, the error dialog and the dialog buttons ----

void PvpRealTimeMatchingScene::update(float)
{
    if (!pvpchannel::watch(*this, [this](const char* text) { openDialogError(text); })) {
        watchRole();
    }
}

void PvpRealTimeMatchingScene::hideScrollBar()
{
    if (m_ccbScrollBar) {
        m_ccbScrollBar->setVisible(false);
    }
}

void PvpRealTimeMatchingScene::openDialogError(const char* message)
{
    endSessionForError();
    DialogObj* dialog = newBaseDialog(m_errorDialog);
    dialog->addItemTitleString(pvpRealTimeMatchingSceneText(m_keys.errorTitle), ccYELLOW, "title");
    dialog->addItemString(message ? message : "", "info_1");
    DialogCustomBtnSeting button[] = {{"OK", "key_error_ok", kStrongButton}};
    dialog->addItemButtonGroupSetings(button, 1, "button");
    hideScrollBar();
    dialog->open();
}

void PvpRealTimeMatchingScene::showDialogChrome(const char* captionKey, int captionIcon, bool captionIn)
{
    hideScrollBar();
    if (_ccbCaption) {
        _ccbCaption->setCaptionText(pvpRealTimeMatchingSceneText(captionKey).c_str());
        _ccbCaption->setCaptionIcon(captionIcon);
        _ccbCaption->setVisibleSortAndReset(false);
        if (captionIn) {
            _ccbCaption->sceneIn();
        }
        _ccbCaption->setBackVisible(true);
        _ccbCaption->setBackButtonEnabled(true);
    }
    m_screenState = 2;
    m_busy = false;
}

DialogObj* PvpRealTimeMatchingScene::newSlideDialog(DialogObj*& slot)
{
    dropDialog(slot);
    slot = DialogObj::dialogWithFrameNode(this, 1, kDialogAnimeSlideFromRight);
    slot->retain();
    slot->setDelegate(this);
    addChild(slot, std::numeric_limits<int>::max());
    return slot;
}

void PvpRealTimeMatchingScene::closeDialog(DialogObj*& slot)
{
    if (slot && slot->isOpen()) {
        slot->close();
    }
}

void PvpRealTimeMatchingScene::closeAllDialog()
{
    for (DialogObj** slot :
         {&m_partyDialog, &m_waitingDialog, &m_errorDialog, &m_codeInputDialog, &m_codeDialog, &m_rulesDialog}) {
        closeDialog(*slot);
    }
}

void PvpRealTimeMatchingScene::pressedDialogButtonName(const std::string& name)
{
    if (holdsDialogButtons()) {
        return;
    }
    CCBSceneLayer::pressedDialogButtonName(name);
    ConnectionStateManager* connection = ConnectionStateManager::getinstance();
    PvpSetupManager* setup = session();
    if (name == "confirm_yes") {
        if (setup && setup->getBattleStyle() == 2) {
            closeDialog(m_partyDialog);
            m_ownConfirmed = true;
            setTouchEnabled(false);
            send(PvpRealTimeMessage::createBattleConfirm(true));
            if (m_rivalConfirmed && setup->getIsAttackerSide()) {
                m_nextScene = kBattleStartFile;
                leaveForBattle();
            } else {
                openWaitingDialog_();
            }
        }
        playSE("se_00001");
    } else if (name == "confirm_no") {
        playSE("se_00003");
        closeDialog(m_partyDialog);
        m_ownConfirmed = false;
        m_rivalConfirmed = false;
        send(PvpRealTimeMessage::createBattleConfirm(false));
        connection->finishSocketProcess();
        changeScene(kBattleMenuFile);
    } else if (connectionButton(name)) {
    } else {
        roleButton(name);
    }
    connection->setShowErrorDiaFlg(false);
}
