// The scene base's own dialogs and the routes of their buttons.

#include <string>

#include "battle/BattleManager.h"
#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogItemTextObj.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scenebase/CCBSceneLayer.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/scenebase/SceneServices.h"
#include "ccb/sceneparts/CCBScenePartsPopSupport.h"
#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "common/KvCommon.h"
#include "data/ConnectionStateManager.h"
#include "data/GameWebSocket.h"
#include "data/KvHttpClient.h"
#include "data/MessageManager.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCDirector.h"
#include "platform/android/ActivityIndicator.h"
#include "platform/android/BrowserLauncher.h"

using namespace engine;

namespace {

// The base's dialogs lie above everything a scene shows.
const int kBaseDialogZ = 2147483647;
const char* const kPopSupportFile = "interface/sceneparts/CCBScenePartsPopSupport.ccbi";

std::string layerDialogsText(const char* key)
{
    return key ? CCLocalizedString(key, "") : "";
}

void addButton(DialogObj* dialog, const char* title, const char* name)
{
    DialogCustomBtnSeting button[] = {{title, name, kStrongButton}};
    dialog->addItemButtonGroupSetings(button, 1, "button");
}

void closeIfOpen(DialogObj* dialog)
{
    if (dialog) {
        dialog->close();
    }
}

} // namespace

// ---- Slots ----

DialogObj* CCBSceneLayer::newBaseDialog(DialogObj*& slot, int animeType)
{
    dropDialog(slot);
    slot = DialogObj::dialogWithFrameNode(this, 1, animeType);
    slot->retain();
    slot->setDelegate(this);
    CCSize win = CCDirector::sharedDirector()->getWinSize();
    slot->setPosition(CCPoint(win.width / 2, win.height / 2));
    addChild(slot, kBaseDialogZ);
    return slot;
}

void CCBSceneLayer::dropDialog(DialogObj*& slot)
{
    if (!slot) {
        return;
    }
    if (slot->getDelegate() == this) {
        slot->setDelegate(nullptr);
    }
    slot->removeFromParentAndCleanup(true);
    CC_SAFE_RELEASE_NULL(slot);
}

void CCBSceneLayer::showErrorDialog(const char* title, const char* line1, const char* line2, const char* buttonName)
{
    DialogObj* dialog = newBaseDialog(m_connectionErrorDialog);
    m_connectionErrorReload = false;
    if (title) {
        dialog->addItemTitleString(layerDialogsText(title), "title");
    }
    if (line1) {
        dialog->addItemString(layerDialogsText(line1), "info_1");
    }
    if (line2) {
        dialog->addItemString(layerDialogsText(line2), "info_2");
    }
    addButton(dialog, "OK", buttonName);
    setKeypadEnabled(false);
    dialog->open();
}

void CCBSceneLayer::showConnectionError(int code, int place, const char* buttonName)
{
    DialogObj* dialog = newBaseDialog(m_connectionErrorDialog);
    m_connectionErrorReload = false;
    dialog->addItemTitleString(layerDialogsText("CCBSCENELAYER_1890_0"), "title");
    dialog->addItemString(layerDialogsText("CCBSCENELAYER_1891_0"), "info_1");
    dialog->addItemString(createErrorDialogCode(code, place), "info_2");
    dialog->addItemString(createErrorDialogID(), "info_3");
    addButton(dialog, "OK", buttonName);
    setKeypadEnabled(false);
    dialog->open();
}

// ---- Connection errors ----

// A request the full queue refused is told as one that got no reply ("0 : 2"); its OK leads on
// as every connection error's does.
int CCBSceneLayer::reportRefusal(int queued)
{
    if (queued == 0 && !isConnectionErrorDialogOpen()) {
        playSE("se_00013");
        showConnectionError(0, 2, "http_errdig_ok");
    }
    return queued;
}

void CCBSceneLayer::openConnectionErrorDialog(int resultCode, int errorPlace)
{
    showConnectionError(resultCode, errorPlace, "http_errdig_ok");
}

void CCBSceneLayer::closeConnectionErrorDialog()
{
    if (!isConnectionErrorDialogOpen()) {
        return;
    }
    m_connectionErrorDialog->m_backLayerVisible = false;
    m_connectionErrorDialog->close();
    setKeypadEnabled(true);
}

bool CCBSceneLayer::isConnectionErrorDialogOpen() const
{
    return m_connectionErrorDialog && m_connectionErrorDialog->isOpen();
}

void CCBSceneLayer::openConnectErrorDialogFromType(int type, int code, int subCode)
{
    // The after-quest (1) and resume (2) dialogs are the connection-error dialog as well.
    if (type == 3 && subCode == 3) {
        subCode = 501;
    }
    showConnectionError(code, subCode, "http_errdig_ok");
}

void CCBSceneLayer::openConnectionErrorFromNodeDialog(int code, int subCode, const char* title, const char* body)
{
    DialogObj* dialog = newBaseDialog(m_connectionErrorDialog);
    m_connectionErrorReload = false;
    dialog->addItemTitleString(layerDialogsText(title), "title");
    dialog->addItemString(layerDialogsText(body), "info_1");
    dialog->addItemString(createErrorDialogCode(code, subCode), "info_2");
    dialog->addItemString(createErrorDialogID(), "info_3");
    addButton(dialog, "OK", "pvp_conn_err_ok");
    setKeypadEnabled(false);
    dialog->open();
}

std::string CCBSceneLayer::createErrorDialogCode(int a, int b)
{
    return layerDialogsText("CCBSCENELAYER_1969_0") + std::to_string(a) + " : " + std::to_string(b);
}

std::string CCBSceneLayer::createErrorDialogID()
{
    std::string userId = KvCommon::getUserId();
    return userId.empty() ? layerDialogsText("CCBSCENELAYER_1980_0") : layerDialogsText("CCBSCENELAYER_1984_0") + userId;
}

void CCBSceneLayer::openNGWardErrorDialog()
{
    showErrorDialog(nullptr, "CCBSCENELAYER_2071_0", "CCBSCENELAYER_2072_0", "http_errdig_ok");
}

void CCBSceneLayer::openColErrorDialog()
{
    showErrorDialog(nullptr, "CCBSCENELAYER_2111_0", "CCBSCENELAYER_2112_0", "http_errdig_ok");
}

void CCBSceneLayer::openRowErrorDialog()
{
    showErrorDialog(nullptr, "CCBSCENELAYER_2121_0", "CCBSCENELAYER_2122_0", "http_errdig_ok");
}

void CCBSceneLayer::openSizeOverErrorDialog()
{
    showErrorDialog(nullptr, "CCBSCENELAYER_2081_0", "CCBSCENELAYER_2082_0", "http_errdig_ok");
}

void CCBSceneLayer::openInviteCodeErrorDialog()
{
    DialogObj* dialog = newBaseDialog(m_connectionErrorDialog);
    m_connectionErrorReload = false;
    dialog->addItemTitleString(layerDialogsText("CCBSCENELAYER_3650_0"), "title");
    dialog->addItemString("", "info_1");
    dialog->addItemString(layerDialogsText("CCBSCENELAYER_3652_0"), "info_2");
    addButton(dialog, "OK", "http_errdig_ok");
    setKeypadEnabled(false);
    dialog->open();
}

// ---- Update, maintenance, block and force key ----

void CCBSceneLayer::openAppUpdateDialog()
{
    DialogObj* dialog = newBaseDialog(m_appUpdateDialog);
    addButton(dialog, "OK", "http_appupddig_ok");
    dialog->open();
}

void CCBSceneLayer::openMaintenanceDialog(const std::string& endTime, const std::string& announceLink)
{
    DialogObj* dialog = newBaseDialog(m_maintenanceDialog);
    m_maintenanceAnnounceLink = announceLink;
    dialog->addItemString(endTime, "info_1");
    DialogCustomBtnSeting buttons[] = {{"OK", "http_maintenance_dialog_ok", kStrongButton},
                                       {"Announce", "http_maintenance_dialog_announce", kStrongButton}};
    dialog->addItemButtonGroupSetings(buttons, 2, "button");
    dialog->open();
}

void CCBSceneLayer::closeMaintenanceDialog()
{
    closeIfOpen(m_maintenanceDialog);
}

void CCBSceneLayer::openPvpMaintenanceDialog(const char* body)
{
    resetConnectionDialog();
    DialogObj* dialog = newBaseDialog(m_pvpMaintenanceDialog);
    dialog->addItemString(body ? body : "", "info_1");
    addButton(dialog, "OK", "http_maintenance_dialog_retry");
    dialog->open();
}

void CCBSceneLayer::closePvpMaintenanceDialog()
{
    closeIfOpen(m_pvpMaintenanceDialog);
}

void CCBSceneLayer::openPvpAccountBlockDialog(const char* userId)
{
    resetConnectionDialog();
    DialogObj* dialog = newBaseDialog(m_connectionErrorDialog);
    m_connectionErrorReload = false;
    dialog->addItemString(std::string("ID:") + (userId ? userId : ""), "info_1");
    addButton(dialog, "OK", "http_errdig_ok");
    setKeypadEnabled(false);
    dialog->open();
}

void CCBSceneLayer::createMasterDateChanged()
{
    if (!m_forceKeyDialog) {
        DialogObj* dialog = newBaseDialog(m_forceKeyDialog);
        dialog->addItemString("", ccColor3B{255, 255, 255}, "info_1");
        addButton(dialog, "OK", "force_key_ok");
    }
    m_forceKeyDialog->setDelegate(this);
    m_forceKeyDialog->open();
}

// ---- The day change ----

void CCBSceneLayer::openDateChanged()
{
    DialogObj* dialog = newBaseDialog(m_dateChangedDialog);
    dialog->addItemTitleString(layerDialogsText("CCBSCENELAYER_2041_0"), "title");
    dialog->addItemString(layerDialogsText("CCBSCENELAYER_2042_0"), "info_1");
    addButton(dialog, "OK", "datechanged_dialog_ok");
    dialog->open();
}

bool CCBSceneLayer::isOpenDateChangedDialog() const
{
    return m_dateChangedDialog && m_dateChangedDialog->isOpen();
}

// ---- Assets ----

void CCBSceneLayer::openAssetsUpdateDialog()
{
    DialogObj* dialog = newBaseDialog(m_assetsDialog);
    dialog->addItemString(layerDialogsText("CCBSCENELAYER_1016_0"), "info_1");
    addButton(dialog, "OK", "assets_update_ok");
    dialog->open();
}

void CCBSceneLayer::openFileCorruptedDialog(const char* fileName)
{
    DialogObj* dialog = newBaseDialog(m_assetsDialog);
    if (fileName) {
        dialog->addItemString(fileName, "info_1");
    }
    addButton(dialog, "OK", "assets_update_ok");
    dialog->open();
}

void CCBSceneLayer::openAssetsErrorDialog()
{
    openAssetsErrorDialog(-1);
}

void CCBSceneLayer::openAssetsErrorDialog(int code)
{
    if (!m_assetsErrorDialog) {
        DialogObj* dialog = newBaseDialog(m_assetsErrorDialog);
        dialog->addItemTitleString(layerDialogsText("DIALOGITEMTEXT_32_0"), "title");
        dialog->addItemString(layerDialogsText("DIALOGITEMTEXT_102_0"), "info_1");
        dialog->addItemString(layerDialogsText("DIALOGITEMTEXT_103_0"), "info_2");
        dialog->addItemString(layerDialogsText("DIALOGITEMTEXT_104_0"), "info_3");
        dialog->addItemString("", "code");
        addButton(dialog, "OK", "suport_ok");
    }
    auto* line = static_cast<DialogItemTextObj*>(m_assetsErrorDialog->getObjFromitemId("code"));
    line->setString(code >= 0 ? DataTextFormat::format(layerDialogsText("CCBSCENELAYER_927_0"), {int64_t{code}}).c_str() : "");
    m_assetsErrorDialog->setDelegate(this);
    m_assetsErrorDialog->open();
}

void CCBSceneLayer::closeAssetsErrorDialog()
{
    closeIfOpen(m_assetsErrorDialog);
}

// ---- Purchases ----

void CCBSceneLayer::openPurchasedDialog()
{
    DialogObj* dialog = newBaseDialog(m_purchasedDialog);
    addButton(dialog, "OK", "purchased_ok");
    dialog->open();
}

void CCBSceneLayer::closePurchasedDialog()
{
    closeIfOpen(m_purchasedDialog);
}

void CCBSceneLayer::openParentAgreeDialog(int age)
{
    (void)age;
    m_dialogFlag = false;
    DialogObj* dialog = newBaseDialog(m_ageDialog);
    dialog->addItemString(layerDialogsText("DIALOGITEMTEXT_34_0"), "info_1");
    dialog->addItemString(layerDialogsText("DIALOGITEMTEXT_77_0"), "info_2");
    DialogCustomBtnSeting buttons[] = {{"NO", "parent_agree_no", "interface/dialog/CCBDialogBtnBlueObj.ccbi"},
                                       {"YES", "parent_agree_yes", kStrongButton}};
    dialog->addItemButtonGroupSetings(buttons, 2, "button");
    dialog->open();
}

bool CCBSceneLayer::isAgeDialogOpen() const
{
    return m_ageDialog && m_ageDialog->isOpen();
}

// ---- The support pop-up ----

void CCBSceneLayer::openPrivacyCheckDialog()
{
    if (!m_popSupport) {
        m_popSupport = dynamic_cast<CCBScenePartsPopSupport*>(
            CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(kPopSupportFile));
        if (!m_popSupport) {
            return;
        }
        m_popSupport->retain();
        m_popSupport->setDelegate(this);
    }
    if (!m_popSupport->getParent()) {
        addChild(m_popSupport, kBaseDialogZ);
    }
    m_popSupport->setPosition(CCPointZero);
    m_popSupport->setVisible(true);
    runPopSupportTimeline("ScenePopIn");
}

void CCBSceneLayer::runPopSupportTimeline(const char* name)
{
    auto* timelines = m_popSupport ? dynamic_cast<CCBAnimationManager*>(m_popSupport->getUserObject()) : nullptr;
    if (timelines) {
        timelines->runAnimationsForSequenceNamed(name);
    }
}

void CCBSceneLayer::closePrivacyCheckDialog()
{
    if (m_popSupport) {
        m_popSupport->setVisible(false);
        m_popSupport->removeFromParentAndCleanup(false);
    }
}

void CCBSceneLayer::pressedOk(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    playSE("se_00002");
    closePrivacyCheckDialog();
    BrowserLauncher::launchUrl(SUPPORT_URL2);
}

void CCBSceneLayer::pressedCancel(CCObject* sender, CCControlEvent event)
{
    (void)sender;
    (void)event;
    playSE("se_00003");
    runPopSupportTimeline("ScenePopOut");
}

void CCBSceneLayer::launchSupportURL1()
{
    BrowserLauncher::launchUrl(SUPPORT_URL1);
}

// ---- The connection dialog with its cancel button ----

void CCBSceneLayer::openConnectionDialogWithBtn(const char* returnScene)
{
    openConnectionDialogWithBtn(returnScene, nullptr);
}

void CCBSceneLayer::openConnectionDialogWithBtn(const char* returnScene, const char* textKey)
{
    m_connectionReturnScene = returnScene ? returnScene : "";
    DialogObj* dialog = newBaseDialog(m_connectionDialogWithBtn);
    if (textKey) {
        dialog->addItemString(layerDialogsText(textKey), "info_1");
    }
    addButton(dialog, "Cancel", "http_conn_wait_cancel");
    dialog->open();
}

void CCBSceneLayer::closeConnectionDialogWithBtn()
{
    closeIfOpen(m_connectionDialogWithBtn);
}

void CCBSceneLayer::closePvpConnectionDialog()
{
    ActivityIndicator::stopAnimating();
    resetConnectionDialog();
    closeConnectionDialogWithBtn();
}

// ---- PvP errors ----

void CCBSceneLayer::pvpErrorDialogHandle(int nodeErrorCode, int code, int subCode, const char* body)
{
    if (isConnectionErrorDialogOpen() || ConnectionStateManager::getinstance()->getShowErrorDiaFlg()) {
        return;
    }
    closePvpConnectionDialog();
    KvHttpClient::sharedKvHttpClient()->clearAllRequestQueue();
    std::string message;
    if (body) {
        message = layerDialogsText(body);
    } else {
        MessageManager messages;
        CCString* byNode = messages.getErrorMessageByNode(nodeErrorCode != 0 ? nodeErrorCode : code);
        message = byNode ? byNode->getCString() : "";
    }
    (void)subCode;
    DialogObj* dialog = newBaseDialog(m_connectionErrorDialog);
    m_connectionErrorReload = false;
    dialog->addItemTitleString(layerDialogsText("CCBSCENELAYER_2188_0"), "title");
    dialog->addItemString(message, "info_1");
    addButton(dialog, "OK", "pvp_conn_err_ok");
    setKeypadEnabled(false);
    dialog->open();
    ConnectionStateManager::getinstance()->setShowErrorDiaFlg(true);
    ConnectionStateManager::getinstance()->finishSocketProcess();
}

// ---- Routes ----

void CCBSceneLayer::resetRunningGame()
{
    SceneServices::resetRunningDungeon();
    BattleManager::sharedBattleManager()->reset();
}

void CCBSceneLayer::returnToScene(const char* scene, bool reset)
{
    if (reset) {
        resetRunningGame();
    }
    CCBSceneManager::sharedCCBSceneManager()->openScene(scene, nullptr, nullptr);
}

void CCBSceneLayer::pressedDialogButtonName(const std::string& name)
{
    ConnectionStateManager::getinstance()->setShowErrorDiaFlg(false);
    if (name == "http_errdig_ok") {
        if (m_connectionErrorReload) {
            playSE("se_00001");
            closeConnectionErrorDialog();
            returnToScene("CCBSceneLoading.ccbi", true);
        }
    } else if (name == "http_appupddig_ok") {
        playSE("se_00001");
        BrowserLauncher::launchUrl(GAME_WEB_SITE_URL);
    } else if (name == "http_maintedig_ok") {
        playSE("se_00001");
        returnToScene("CCBSceneTop.ccbi", true);
    } else if (name == "http_maintenance_dialog_ok" || name == "http_maintenance_dialog_announce") {
        closeMaintenanceDialog();
        resetRunningGame();
        BrowserLauncher::launchUrl(name == "http_maintenance_dialog_ok" ? GAME_WEB_SITE_URL
                                                                        : m_maintenanceAnnounceLink.c_str());
        returnToScene("CCBSceneTop.ccbi", false);
    } else if (name == "datechanged_dialog_ok") {
        playSE("se_00001");
        closeIfOpen(m_dateChangedDialog);
        returnToScene("CCBSceneTop.ccbi", true);
    } else if (name == "purchased_ok") {
        closePurchasedDialog();
        removeNotification(0);
        if (SceneServices::isDungeonRunning()) {
            returnToScene(getTutorialStep() == 40 ? "CCBSceneTutorialQuestMap.ccbi" : "CCBSceneQuestMap.ccbi", false);
        } else {
            returnToScene("CCBSceneMyPage.ccbi", false);
        }
    } else if (name == "friendsearch_dialog_ok") {
        playSE("se_00001");
        closeConnectionErrorDialog();
        returnToScene("CCBSceneFriendsSearch.ccbi", false);
    } else if (name == "assets_update_ok") {
        playSE("se_00001");
        closeIfOpen(m_assetsDialog);
        returnToScene("CCBSceneAssetsDownload.ccbi", true);
    } else if (name == "pvp_conn_err_ok") {
        dropDialog(m_connectionErrorDialog);
        setKeypadEnabled(true);
        returnToScene("pvp/CCBScenePvpRealTimeBattleMenu.ccbi", false);
    } else if (name == "http_pvp_errdig_ok") {
        dropDialog(m_connectionErrorDialog);
        setKeypadEnabled(true);
        returnToScene("CCBSceneMyPage.ccbi", false);
    } else if (name == "http_conn_wait_cancel") {
        closeConnectionDialogWithBtn();
        returnToScene(m_connectionReturnScene.c_str(), false);
    } else {
        return;
    }
    closeConnectionErrorDialog();
}

void CCBSceneLayer::completeDialogOpen(CCObject* dialog)
{
    (void)dialog;
}

void CCBSceneLayer::completeDialogClose(CCObject* dialog)
{
    if (auto* closed = dynamic_cast<DialogObj*>(dialog)) {
        closed->setDelegate(nullptr);
    }
}
