// The rematch after a random or condition match: the offer and its watch, the request or its
// refusal, the reply wait and its watch, the start-up exchange and the versus intro.

#include "battle/pvp/PvpRewardManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/pvp/CCBScenePvpBattleRealTime.h"
#include "ccb/scene/pvp/PvpRealTimeMessage.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/JsonRead.h"
#include "common/KvCommon.h"
#include "data/ConnectionStateManager.h"
#include "data/GameWebSocket.h"
#include "data/KvHttpClient.h"
#include "data/KvHttpResponseData.h"
#include "engine/engine.h"

using namespace engine;

namespace {

const char* const kBattleMenuScene = "pvp/CCBScenePvpRealTimeBattleMenu.ccbi";
const char* const kBattleStartScene = "pvp/CCBScenePvpBattleStart.ccbi";
const float kWatchMs = 30000.f;
const float kIntroMusicFade = 0.2f;

PvpSetupManager* session() { return PvpSetupManager::createInstance(); }

void endSocketProcess() { ConnectionStateManager::getinstance()->finishSocketProcess(); }

} // namespace

// ---- Dialogs ----

void CCBScenePvpBattleRealTime::createReBattleDialog()
{
    KvHttpClient::sharedKvHttpClient()->clearAllRequestQueue();
    DialogObj* dialog = newBaseDialog(m_rematchDialog);
    dialog->setZOrder(2147483647);
    dialog->addItemTitleString(CCLocalizedString("CCBSCENEPVPBATTLEREALTIME_9329_00_135", ""), "title");
    dialog->addItemString(CCLocalizedString("CCBSCENEPVPBATTLEREALTIME_9332_00_135", ""), "info_1");
    DialogCustomBtnSeting buttons[] = {
        {CCLocalizedString("DIALOGITEMTEXT_132_0", ""), "rebattle_no", kBlueButton},
        {CCLocalizedString("DIALOGITEMTEXT_131_0", ""), "rebattle_yes", kStrongButton},
    };
    dialog->addItemButtonGroupSetings(buttons, 2, "button");
    dialog->open();
    m_offerStart = KvCommon::getTimeMilliSeconds();
    m_rematchOffered = true;
    // A battle decided before the scene opened has no frame update yet; the watches need it.
    if (!m_frameUpdateStarted) {
        scheduleUpdate();
        m_frameUpdateStarted = true;
    }
}

void CCBScenePvpBattleRealTime::createWaitingReplyDialog()
{
    KvHttpClient::sharedKvHttpClient()->clearAllRequestQueue();
    DialogObj* dialog = newBaseDialog(m_waitingDialog);
    dialog->setZOrder(2147483647);
    dialog->addItemTitleString(CCLocalizedString("CCBSCENEPVPBATTLEREALTIME_9620_00_135", ""), "title");
    dialog->addItemString(CCLocalizedString("CCBSCENEPVPBATTLEREALTIME_9623_00_135", ""), "info_1");
    DialogCustomBtnSeting cancel[] = {
        {CCLocalizedString("CCBSCENEPVPBATTLEREALTIME_9626_0_135", ""), "wait_cancel_ok", kStrongButton}};
    dialog->addItemButtonGroupSetings(cancel, 1, "button");
    dialog->open();
}

void CCBScenePvpBattleRealTime::createCancelReBattleDialog()
{
    KvHttpClient::sharedKvHttpClient()->clearAllRequestQueue();
    DialogObj* dialog = newBaseDialog(m_cancelDialog);
    dialog->setZOrder(2147483647);
    dialog->addItemString(CCLocalizedString("CCBSCENEPVPBATTLEREALTIME_9652_00_135", ""), "info_1");
    DialogCustomBtnSeting ok[] = {{"OK", "rebattle_cancel_ok", kStrongButton}};
    dialog->addItemButtonGroupSetings(ok, 1, "button");
    dialog->open();
}

// ---- Messages ----

bool CCBScenePvpBattleRealTime::sendRecorded_(picojson::object body)
{
    const std::string uri = JsonRead::str(body, "uri");
    if (GameWebSocket::sharedManager()->connectSendWithObj(body, uri.c_str())) {
        return true;
    }
    ConnectionStateManager::getinstance()->setErrorDiaWithCode(ConnectionStateManager::kErrorConnection);
    return false;
}

void CCBScenePvpBattleRealTime::sendReBattleRequest(bool accept)
{
    sendRecorded_(PvpRealTimeMessage::createReBattleRequest(accept ? "battlerequest" : "battlerequestcancel"));
}

void CCBScenePvpBattleRealTime::sendDeckSelected()
{
    if (sendRecorded_(PvpRealTimeMessage::createDeckSelected())) {
        openConnectionDialogWithBtn(kBattleMenuScene);
    } else {
        closeConnectionDialogWithBtn();
    }
}

void CCBScenePvpBattleRealTime::sendBattleId()
{
    if (!sendRecorded_(PvpRealTimeMessage::createSendBattleId())) {
        closeConnectionDialogWithBtn();
    }
}

void CCBScenePvpBattleRealTime::sendBattlePrepareCompleted()
{
    if (!sendRecorded_(PvpRealTimeMessage::createBattlePrepareComplete())) {
        closeConnectionDialogWithBtn();
    }
}

bool CCBScenePvpBattleRealTime::onRematchMessage_(const std::string& uri, const picojson::object& message)
{
    PvpSetupManager* setup = session();
    if (uri == "battlerequestwaiting") {
        createWaitingReplyDialog();
        m_waitStart = KvCommon::getTimeMilliSeconds();
        m_waitingReply = true;
    } else if (uri == "battlerequestfailed") {
        m_waitingReply = false;
        m_rematchFailed = true;
        dropDialog(m_waitingDialog);
        createCancelReBattleDialog();
    } else if (uri == "battlerequestaccepted") {
        m_waitingReply = false;
        dropDialog(m_waitingDialog);
        setup->setIsWaitMatching(2);
        setup->setBattleTag(JsonRead::str(message, "battleTag"));
        sendDeckSelected();
    } else if (uri == "rivaldeckselected") {
        m_rivalPartySlot = JsonRead::num(message, "partyslot");
        m_rivalUserId = JsonRead::num(message, "enemyId");
        if (setup->getIsAttackerSide()) {
            getStartBattleInfo();
        }
    } else if (uri == "receivebattleid") {
        if (!setup->getIsAttackerSide()) {
            setup->setBattleId(JsonRead::num(message, "battle_id"));
            getStartBattleInfoSub();
        }
    } else if (uri == "battleready") {
        closeConnectionDialogWithBtn();
        ConnectionStateManager::getinstance()->setOtherActionPassedTime(0);
        goStartBattleScene();
    } else {
        return false;
    }
    return true;
}

// ---- The start-up exchange ----

void CCBScenePvpBattleRealTime::getStartBattleInfo()
{
    PvpSetupManager* setup = session();
    picojson::object body;
    setup->createBattleDataForStartBattleRealTime(body, m_rivalUserId, setup->getSelectedSlot(), m_rivalPartySlot);
    m_startRequestPending = true;
    httpRequest("pvp/battle/startBattleRealTime", &body, this,
                callfuncND_selector(CCBScenePvpBattleRealTime::onHttpStartBattleInfoCompleted));
}

void CCBScenePvpBattleRealTime::getStartBattleInfoSub()
{
    PvpSetupManager* setup = session();
    picojson::object body;
    setup->createBattleDataForStartBattleRealTimeSub(body, m_rivalUserId, setup->getSelectedSlot(),
                                                     m_rivalPartySlot);
    m_startRequestPending = true;
    httpRequest("pvp/battle/startBattleRealTimeSub", &body, this,
                callfuncND_selector(CCBScenePvpBattleRealTime::onHttpStartBattleInfoSubCompleted));
}

bool CCBScenePvpBattleRealTime::startReply_(void* response)
{
    m_startRequestPending = false;
    closePvpConnectionDialog();
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponsePvpError(&reply)) {
        endSocketProcess();
        return false;
    }
    updateServerData(&reply);
    PvpSetupManager* setup = session();
    setup->setStartBattleInfo(reply);
    setup->setIsRivalConnectionClose(false);
    if (PvpRewardManager* rewards = PvpRewardManager::getInstance()) {
        rewards->setRewardListFromResponse(reply, false);
    }
    return true;
}

void CCBScenePvpBattleRealTime::onHttpStartBattleInfoCompleted(CCNode*, void* response)
{
    if (startReply_(response)) {
        sendBattleId();
        sendBattlePrepareCompleted();
    }
}

void CCBScenePvpBattleRealTime::onHttpStartBattleInfoSubCompleted(CCNode*, void* response)
{
    if (startReply_(response)) {
        sendBattlePrepareCompleted();
    }
}

void CCBScenePvpBattleRealTime::goStartBattleScene()
{
    PvpSetupManager* setup = session();
    setup->setIsRetire(false);
    setup->setIsRivalRetire(false);
    CriManager::sharedCriManager()->stopADXBGM(kIntroMusicFade);
    closeConnectionDialog();
    setup->setIsWaitMatching(0);
    CCBSceneManager::sharedCCBSceneManager()->openScene(kBattleStartScene, "SceneIn", CCInteger::create(1234));
}

// ---- Watches and buttons ----

void CCBScenePvpBattleRealTime::updateRematchWatch_()
{
    const float now = KvCommon::getTimeMilliSeconds();
    if (m_waitingReply && now - m_waitStart > kWatchMs) {
        m_waitingReply = false;
        closeConnectionDialogWithBtn();
        endSocketProcess();
        m_rematchFailed = true;
        dropDialog(m_waitingDialog);
        createCancelReBattleDialog();
    }
    if (m_rematchOffered && now - m_offerStart > kWatchMs) {
        m_rematchOffered = false;
        endSocketProcess();
        goNextScene();
    }
}

bool CCBScenePvpBattleRealTime::pressedRematchButton_(const std::string& name)
{
    if (name == "rebattle_yes") {
        m_rematchOffered = false;
        sendReBattleRequest(true);
        dropDialog(m_rematchDialog);
    } else if (name == "rebattle_no") {
        m_rematchOffered = false;
        sendReBattleRequest(false);
        dropDialog(m_rematchDialog);
        endSocketProcess();
        leave_();
    } else if (name == "wait_cancel_ok" || name == "rebattle_cancel_ok") {
        endSocketProcess();
        leave_();
    } else if (name == "http_conn_wait_cancel") {
        if (m_startRequestPending) {
            KvHttpClient::sharedKvHttpClient()->removeAllRequestQueue();
        }
        closeConnectionDialogWithBtn();
        endSocketProcess();
        leave_();
    } else {
        return false;
    }
    return true;
}
