// The live battle's channel side: the messages the scene handles once the battle manager has
// handed the channel back, the connection watch, going to the background, the connection and
// battle error dialogs and the dialog buttons with the leaving rule.

#include "battle/pvp/PvpSetupManager.h"
#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/pvp/CCBScenePvpBattleRealTime.h"
#include "ccb/scene/pvp/PvpChannelWatch.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/DataTextFormat.h"
#include "common/JsonRead.h"
#include "common/KvCommon.h"
#include "data/ConnectionStateManager.h"
#include "data/GameWebSocket.h"
#include "engine/base/CCLog.h"
#include "engine/engine.h"

using namespace engine;

namespace {

const char* const kBattleMenuScene = "pvp/CCBScenePvpRealTimeBattleMenu.ccbi";
const char* const kTrialMenuScene = "pvp/CCBScenePvpTrialMenu.ccbi";
const float kLeaveMusicFade = 0.6f;
const float kLeaveSceneFade = 0.5f;

} // namespace

void CCBScenePvpBattleRealTime::onMessage(const GameWebSocket::Data& data)
{
    if (!data.bytes) {
        return;
    }
    GameWebSocket* channel = GameWebSocket::sharedManager();
    const std::string uri = channel->getURI(data.bytes, data.len);
    if (uri == "battleResult") {
        finishRealTimeBattle();
    } else if (uri != "receivebattleretire") {
        picojson::object message;
        channel->getObject(message, data.bytes, data.len);
        if (uri == "error") {
            m_waitingReply = false;
        }
        if (!onRematchMessage_(uri, message)) {
            pvpchannel::recordMessage(uri, message);
        }
    }
}

void CCBScenePvpBattleRealTime::updateNodeConnection_()
{
    ConnectionStateManager* connection = ConnectionStateManager::getinstance();
    if (connection->pingTimeoutControl()) {
        pvpErrorDialogHandle(0, ConnectionStateManager::kErrorConnection, 0, "CCBSCENEPVPBATTLEREALTIME_529_0_135");
    } else if (connection->socketCloseWithErr()) {
        const int code = connection->getNodeErrCode();
        pvpErrorDialogHandle(code != 0 ? code : ConnectionStateManager::kErrorConnection, 0, 0,
                             "CCBSCENEPVPBATTLEREALTIME_543_0_135");
    }
}

void CCBScenePvpBattleRealTime::onApplicationPause()
{
    ConnectionStateManager::getinstance()->setErrorDiaWithCode(ConnectionStateManager::kErrorConnection);
    CCBSceneLayer::onApplicationPause();
}

void CCBScenePvpBattleRealTime::openPvpConnErrorDialog(int code, int subCode, const char*, const char*)
{
    pvpErrorDialogHandle(code, subCode, 0, "通信エラー");
}

void CCBScenePvpBattleRealTime::openBattleErrorDialog(const char* message)
{
    picojson::object fields;
    if (message) {
        const std::string text(message);
        GameWebSocket::sharedManager()->getObject(fields, text.data(), text.size());
    }
    DialogObj* dialog = newBaseDialog(m_battleErrorDialog);
    dialog->setPosition(CCPoint(160.f, 240.f));
    dialog->setZOrder(2147483647);
    const ccColor3B white = {255, 255, 255};
    dialog->addItemTitleString(CCLocalizedString("CCBSCENEPVPBATTLEREALTIME_9137_00_135", ""), "title");
    dialog->addItemString("通信に失敗しました。\n通信環境の良いところでOKをタッチしてください。", white, "info_1");
    const int64_t code = JsonRead::num(fields, "errorcode");
    dialog->addItemString(DataTextFormat::format(CCLocalizedString("CCBSCENEPVPBATTLEREALTIME_7091_0", ""), {code}),
                          white, "info_2");
    const std::string userId = KvCommon::getUserId();
    dialog->addItemString(userId.empty() ? CCLocalizedString("CCBSCENEPVPBATTLEREALTIME_7099_0", "")
                                         : DataTextFormat::format(
                                               CCLocalizedString("CCBSCENEPVPBATTLEREALTIME_7103_0", ""), {userId}),
                          white, "info_3");
    DialogCustomBtnSeting ok[] = {{"OK", "validationerror", kStrongButton}};
    dialog->addItemButtonGroupSetings(ok, 1, "button");
    dialog->open();
}

void CCBScenePvpBattleRealTime::pressedDialogButtonName(const std::string& name)
{
    ConnectionStateManager::getinstance()->setShowErrorDiaFlg(false);
    if (name == "http_maintenance_dialog_retry") {
        closePvpMaintenanceDialog();
        CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneMyPage.ccbi", nullptr, nullptr);
    } else if (name == "http_connection_retry_buttion_ok") {
        // Only this scene's own dialog sends again; a derived scene's dialog sends its own.
        if (isErrorDialogOpen()) {
            closeErrorDialog_();
            sendFinishBattle();
        }
    } else if (name == "pvp_conn_err_ok") {
        CriManager::sharedCriManager()->stopADXBGM(kLeaveMusicFade);
        leaveFor_(kBattleMenuScene);
    } else if (name == "validationerror") {
        CriManager::sharedCriManager()->stopADXBGM(kLeaveMusicFade);
        leaveFor_(kTrialMenuScene);
    } else if (!pressedRematchButton_(name)) {
        leave_();
    }
}

void CCBScenePvpBattleRealTime::leave_()
{
    const int style = PvpSetupManager::createInstance()->getBattleStyle();
    if (style == 3 || style == 4) {
        goNextScene();
    } else {
        leaveFor_(kTrialMenuScene);
    }
}

void CCBScenePvpBattleRealTime::leaveFor_(const char* path)
{
    CCBSceneManager* scenes = CCBSceneManager::sharedCCBSceneManager();
    CCScene* scene = scenes->createScene(scenes->getSceneFilePath(path), nullptr, CCBool::create(true));
    if (!scene) {
        CCLog("next scene %s not built", path);
        return;
    }
    CCDirector::sharedDirector()->replaceScene(CCTransitionFade::create(kLeaveSceneFade, scene));
}
