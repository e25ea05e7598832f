// The departure's dialogs: the level correction, the closed quest, the stamina heal with its
// request, the gem purchase with the balance request, and the mission window.

#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/obj/CCBScrollbarObj.h"
#include "ccb/scene/CCBSceneQuestStart.h"
#include "ccb/scenebase/ConnectStatus.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsListQuestMission.h"
#include "ccb/sceneparts/CCBScenePartsListScrollView.h"
#include "ccb/sceneparts/CCBScenePartsQuestPartyPanel.h"
#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "common/JsonRead.h"
#include "common/KvCommon.h"
#include "common/KvMacro.h"
#include "common/KvSettings.h"
#include "common/LocalizedText.h"
#include "common/PaymentManager.h"
#include "common/QuorvathCommon.h"
#include "data/DataManagers.h"
#include "data/KvHttpResponseData.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterCoinCostData.h"
#include "data/SavePlayerData.h"
#include "engine/actions/CCActionEase.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/core/CCDirector.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/network/CCHttpResponse.h"
#include "platform/android/pdkt.h"

using namespace engine;

namespace {

const char* const kQuestScene = "CCBSceneQuest.ccbi";
const ccColor3B kTitleGold = {255, 240, 0};
const CCPoint kFixedDialogPoint(160, 240);
constexpr float kStaminaDialogRaise = 40.f;
constexpr int kHealCostRecord = 1;
constexpr int kNoNeedStaminaMax = 5;
constexpr int kClientType = 2;
constexpr int kHealQuantity = 1;

picojson::value number(int64_t n) { return picojson::value(n); }

int healCost()
{
    MasterCoinCostData cost;
    KvMasterDataManager::sharedMasterDataManager()->getCoinCostData(kHealCostRecord, &cost);
    return cost.cost;
}

SavePlayerData player()
{
    SavePlayerData p;
    save()->initPlayerData(&p);
    save()->getPlayerData(&p);
    return p;
}

// A dialog of frame type 1 with the scale-in or slide-in open, this scene its delegate.
DialogObj* newDialog(CCBSceneLayer* scene, DialogObj*& slot, int animeType, const CCPoint& at, int z)
{
    if (slot) {
        slot->setDelegate(nullptr);
        slot->removeFromParentAndCleanup(true);
        CC_SAFE_RELEASE_NULL(slot);
    }
    slot = DialogObj::dialogWithFrameNode(scene, 1, animeType);
    slot->retain();
    slot->setDelegate(scene);
    slot->setPosition(at);
    scene->addChild(slot, z);
    return slot;
}

CCPoint windowCentre()
{
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    return CCPoint(win.width / 2, win.height / 2);
}

} // namespace

void CCBSceneQuestStart::closeDialog(DialogObj*& dialog)
{
    if (!dialog) {
        return;
    }
    if (dialog->isOpen()) {
        dialog->close();
    }
    dialog->setDelegate(nullptr);
    dialog->removeFromParentAndCleanup(true);
    CC_SAFE_RELEASE_NULL(dialog);
}

// ---- Level correction ----

DialogObj* CCBSceneQuestStart::openLevelQuestion(CCBSceneLayer* scene, DialogObj*& slot, const char* line1,
                                                 const char* line2, int level)
{
    DialogObj* dialog = newDialog(scene, slot, kDialogAnimeScale, kFixedDialogPoint, kDialogZ);
    dialog->addItemString(text(line1), ccWHITE, "info_1");
    dialog->addItemString(DataTextFormat::format(text(line2), {static_cast<int64_t>(level)}), ccWHITE, "info_2");
    DialogCustomBtnSeting buttons[] = {
        {text("DIALOGITEMTEXT_132_0"), "correct_level_alert_ng", kBlueButton},
        {text("DIALOGITEMTEXT_131_0"), "correct_level_alert_ok", kStrongButton},
    };
    dialog->addItemButtonGroupSetings(buttons, 2, "button");
    dialog->open();
    return dialog;
}

void CCBSceneQuestStart::openLevelDialog(int level)
{
    openLevelQuestion(this, m_levelDialog, "CCBSCENEQUESTSTART_1950_0", "CCBSCENEQUESTSTART_1952_0", level);
    m_dialogLock = false;
}

void CCBSceneQuestStart::closeLevelDialog(bool withSound)
{
    if (withSound) {
        playSE("se_00003");
    }
    closeDialog(m_levelDialog);
    setButtonsEnabled(true, true);
    setFooterMenu(true);
    setCaptionTouch(true);
    setPanelsTouch(true);
    if (!withSound) {
        return;
    }
    // The arrows of the end pages point nowhere.
    CCScrollLayer* layer = getScrollLayer();
    const unsigned int page = layer ? layer->getCurrentScreen() : static_cast<unsigned int>(m_nSlot);
    for (int i = 0; i < 5; ++i) {
        if (CCBScenePartsQuestPartyPanel* panel = getPanel(i)) {
            if (page == 0) {
                panel->setLeftArrowVisible(false);
            }
            if (page == 4) {
                panel->setRightArrowVisible(false);
            }
        }
    }
}

// ---- Result codes 9 and 6 ----

void CCBSceneQuestStart::openClosedQuestDialog()
{
    DialogObj* dialog = newDialog(this, m_closedDialog, kDialogAnimeScale, kFixedDialogPoint, kDialogZ);
    dialog->addItemString(text("CCBSCENEQUESTSTART_1977_0"), ccWHITE, "info_1");
    DialogCustomBtnSeting buttons[] = {{text("DIALOGITEMTEXT_131_0"), "close_quest_alert_ok", kStrongButton}};
    dialog->addItemButtonGroupSetings(buttons, 1, "button");
    dialog->open();
}

void CCBSceneQuestStart::openStaminaConfirmDialog()
{
    const CCPoint at(windowCentre().x, windowCentre().y + kStaminaDialogRaise);
    DialogObj* dialog = newDialog(this, m_staminaDialog, kDialogAnimeSlideFromRight, at, kDialogZ);
    dialog->addItemTitleString(text("DIALOGITEMTEXT_28_0"), kTitleGold, "title");
    const double cost = QuorvathCommon::calcViewCoins(healCost());
    dialog->addItemString(KvMacro::formatCounted(text("DIALOGITEMTEXT_52_0"), {cost}), ccWHITE, "info_1");
    DialogCustomBtnSeting buttons[] = {
        {text("DIALOGITEMTEXT_128_0"), "buttonStaminaHealCancel", kBlueButton},
        {text("DIALOGITEMTEXT_141_0"), "buttonStaminaHealConfirm", kStrongButton},
    };
    dialog->addItemButtonGroupSetings(buttons, 2, "button");
    dialog->open();
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabledForButton(false);
    }
}

void CCBSceneQuestStart::openStaminaHealDialog(const char* title, const char* body, const char* buttonName)
{
    DialogObj* dialog = newDialog(this, m_staminaDialog, kDialogAnimeSlideFromRight, windowCentre(), kDialogZ);
    if (title) {
        dialog->addItemTitleString(text(title), kTitleGold, "title");
    }
    dialog->addItemString(text(body), ccWHITE, "info_1");
    DialogCustomBtnSeting buttons[] = {{"OK", buttonName, kStrongButton}};
    dialog->addItemButtonGroupSetings(buttons, 1, "button");
    dialog->open();
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabledForButton(false);
    }
}

void CCBSceneQuestStart::confirmStaminaHeal()
{
    const SavePlayerData p = player();
    const int cost = healCost();
    if (p.staminaMax <= kNoNeedStaminaMax) {
        openStaminaHealDialog(nullptr, "DIALOGITEMTEXT_74_0", "buttonStaminaHealNoneed");
        return;
    }
    if (p.stone + p.fstone < cost) {
        openStaminaHealDialog(nullptr, "DIALOGITEMTEXT_54_0", "buttonStaminaHealGoGemShop");
        return;
    }
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabledForButton(false);
    }
    m_connectStatus->setFlag(true);
    m_connectStatus->setError(false);
    picojson::object coins;
    coins["coin"] = number(static_cast<int64_t>(p.stone) + p.fstone - cost);
    picojson::object body;
    body["player"] = picojson::value(coins);
    body["item_id"] = number(KvSettings::getNumber(KvSetting::PublisherItemId));
    body["item_quantity"] = number(kHealQuantity);
    body["access_token"] = picojson::value(pdkt::getLoginToken());
    body["platform"] = number(pdkt::getPlatform());
    body["client_type"] = number(kClientType);
    body["app_id"] = number(KvSettings::getNumber(KvSetting::PublisherAppId));
    body["uid"] = picojson::value(KvCommon::getUserId());
    httpRequest("update/stamina_heal", &body, this, callfuncND_selector(CCBSceneQuestStart::onStaminaHealCompleted));
}

void CCBSceneQuestStart::onStaminaHealCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        m_connectStatus->setFlag(false);
        m_connectStatus->setError(true);
        return;
    }
    updateServerData(&reply);
    picojson::object coins;
    if (reply.getObject(coins, "player")) {
        SavePlayerData p = player();
        p.stone = JsonRead::numOr(coins, "coin", p.stone);
        p.fstone = JsonRead::numOr(coins, "fcoin", p.fstone);
        save()->setPlayerData(&p);
    }
    openStaminaHealDialog(nullptr, "DIALOGITEMTEXT_72_0", "buttonStaminaHealSuccess");
    playSE("se_00001");
}

// ---- Gem purchase ----

void CCBSceneQuestStart::openPaymentErrorDialog()
{
    DialogObj* dialog = newDialog(this, m_shopDialog, kDialogAnimeSlideFromRight, windowCentre(), kDialogZ);
    dialog->addItemString(text("DIALOGITEMTEXT_69_0"), ccWHITE, "info_1");
    DialogCustomBtnSeting buttons[] = {{"OK", "buttonGemPurchaseError", kStrongButton}};
    dialog->addItemButtonGroupSetings(buttons, 1, "button");
    dialog->open();
}

void CCBSceneQuestStart::startGemPurchase()
{
    closeDialog(m_shopDialog);
    startPublisherPayment();
}

void CCBSceneQuestStart::paymentCompleted()
{
    setSceneOut(kQuestScene);
}

// ---- Dialog buttons ----

void CCBSceneQuestStart::pressedDialogButtonName(const std::string& name)
{
    CCBSceneLayer::pressedDialogButtonName(name);
    if (name == "http_errdig_ok") {
        if (isConnectionErrorReload()) {
            return;
        }
        closeConnectionErrorDialog();
        m_dialogLock = false;
        resendStart();
        return;
    }
    if (m_dialogLock) {
        return;
    }
    if (name == "correct_level_alert_ok") {
        m_dialogLock = true;
        closeDialog(m_levelDialog);
        setKeypadEnabled(false);
        questStart();
    } else if (name == "correct_level_alert_ng") {
        closeLevelDialog(true);
    } else if (name == "close_quest_alert_ok") {
        playSE("se_00001");
        m_dialogLock = false;
        closeDialog(m_closedDialog);
        setSceneOut(kQuestScene);
    } else if (name == "buttonStaminaHealCancel") {
        playSE("se_00001");
        closeDialog(m_staminaDialog);
        setTouchEnabled(true);
        setSceneOut(kQuestScene);
    } else if (name == "buttonStaminaHealConfirm") {
        playSE("se_00001");
        closeDialog(m_staminaDialog);
        confirmStaminaHeal();
    } else if (name == "buttonStaminaHealNoneed") {
        playSE("se_00001");
        closeDialog(m_staminaDialog);
        if (_ccbFooter) {
            _ccbFooter->setMenuItemEnabledForButton(true);
        }
    } else if (name == "buttonStaminaHealSuccess") {
        playSE("se_00001");
        closeDialog(m_staminaDialog);
        m_dialogLock = false;
        resendStart();
    } else if (name == "buttonStaminaHealGoGemShop") {
        startGemPurchase();
    } else if (name == "buttonGemPurchaseError") {
        playSE("se_00001");
        setSceneOut(kQuestScene);
        closeDialog(m_shopDialog);
    }
}

// ---- Mission window ----

void CCBSceneQuestStart::pressedMission(CCObject*)
{
    if (!m_touchOn) {
        return;
    }
    playSE("se_00001");
    resetMission();
    openMissionWindow();
    setTouchEnabled(false);
    m_touchOn = false;
    setFooterMenu(false);
    setButtonsEnabled(false, false);
    if (_ccbCaption) {
        _ccbCaption->setMissionTouchEnabled(false);
    }
    if (CCScrollLayer* layer = getScrollLayer()) {
        layer->setTouchEnabled(false);
    }
}

void CCBSceneQuestStart::openMissionWindow()
{
    if (!_ccbMissionWindow) {
        return;
    }
    if (_ccbMissionScrollView) {
        if (!m_missionBuilt) {
            m_missionList = dynamic_cast<CCBScenePartsListQuestMission*>(_ccbMissionScrollView->getContainer());
            _ccbMissionScrollView->setContentOffset(_ccbMissionScrollView->minContainerOffset(), false);
            _ccbMissionScrollView->setDelegate(this);
            _ccbMissionScrollView->setTouchLockFlag(true);
            m_missionBuilt = true;
        } else if (_ccbMissionScrollBar) {
            _ccbMissionScrollBar->init(_ccbMissionScrollView);
            _ccbMissionScrollBar->scrollViewDidScroll(_ccbMissionScrollView);
        }
    }
    if (m_missionList) {
        m_missionList->reloadContainer();
    }
    _ccbMissionWindow->setScale(0.f);
    _ccbMissionWindow->runAction(CCEaseOut::create(CCScaleTo::create(0.2f, 1.f), 0.2f));
    _ccbMissionWindow->setVisible(true);
}

void CCBSceneQuestStart::pressedCloseMission(CCObject*, CCControlEvent) { closeMissionWindow(); }

void CCBSceneQuestStart::closeMissionWindow()
{
    if (!_ccbMissionWindow) {
        return;
    }
    playSE("se_00001");
    _ccbMissionWindow->runAction(CCSequence::create(
        CCEaseIn::create(CCScaleTo::create(0.1f, 0.3f), 0.1f),
        CCCallFuncN::create(this, callfuncN_selector(CCBSceneQuestStart::missionWindowClosed)), nullptr));
}

void CCBSceneQuestStart::missionWindowClosed(CCNode*)
{
    if (_ccbMissionWindow) {
        _ccbMissionWindow->setVisible(false);
    }
    setTouchEnabled(true);
    m_touchOn = true;
    setFooterMenu(true);
    setButtonsEnabled(true, true);
    if (_ccbCaption) {
        _ccbCaption->setMissionTouchEnabled(true);
    }
    if (CCScrollLayer* layer = getScrollLayer()) {
        layer->setTouchEnabled(true);
    }
}
