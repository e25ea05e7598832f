// The battle scene's side of the revival panel: its reports, the revival request and reply,
// the gem purchase with its balance and cancel requests, the age confirmation, the legal
// notices and the scene's dialog buttons.

#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/scene/CCBSceneBattle.h"

#include <cstdio>

#include "battle/BattleManager.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/CCBSceneBattleNodes.h"
#include "ccb/scene/shop/ShopGemPayment.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/scenebase/ConnectStatus.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/JsonRead.h"
#include "common/KvCommon.h"
#include "common/KvSettings.h"
#include "common/PaymentManager.h"
#include "data/ConnectionStateManager.h"
#include "data/KvHttpResponseData.h"
#include "data/KvSaveDataManager.h"
#include "engine/base/CCValue.h"
#include "engine/network/CCHttpResponse.h"
#include "map/PlayingDungeonManager.h"
#include "platform/android/BrowserLauncher.h"
#include "platform/android/pdkt.h"
#include "sprite/CCSpriteBattleMessageWindow.h"

using namespace engine;

namespace {

const int kResultRetrySaved = 82;
const float kPaymentDelay = 0.5f;
const int kPurchaseDialogZ = 2000;

enum { kPaid = 1, kCancelled = 3, kFailed = 4, kTimedOut = 6, kInterrupted = 8 };
enum { kNoticePaymentServices = 3, kNoticeCommercialTransactions = 4 };

picojson::value number(int64_t n) { return picojson::value(static_cast<double>(n)); }

}  // namespace

bool CCBSceneBattle::enterFlight()
{
    ConnectStatus* status = getConnectStatus();
    if (status && status->getFlag()) {
        return false;
    }
    markFlight();
    return true;
}

void CCBSceneBattle::markFlight()
{
    if (ConnectStatus* status = getConnectStatus()) {
        status->setFlag(true);
        status->setError(false);
        status->setResultCode(0);
    }
}

void CCBSceneBattle::leaveFlight(bool error)
{
    if (ConnectStatus* status = getConnectStatus()) {
        status->setFlag(false);
        if (error) {
            status->setError(true);
        }
    }
}

// ---- The revival panel's reports ----

void CCBSceneBattle::priestCancelEvent()
{
    m_calls.push_back("priestCancelEvent");
    sendRetire();
}

void CCBSceneBattle::priestSelectTargetEvent()
{
    m_calls.push_back("priestSelectTargetEvent");
    m_battlePhase = 9;
    battle_nodes::show(member("_messageWindow"), false);
    setTargetWindow(1, true, nullptr);
    setSelectedCommand(nullptr);
    m_selectMode = 2;
    m_touchUsed = true;
}

void CCBSceneBattle::priestCompleteEvent()
{
    m_calls.push_back("priestCompleteEvent");
    BattleManager* manager = BattleManager::sharedBattleManager();
    PlayingDungeonManager* dungeon = PlayingDungeonManager::sharedPlayingDungeonManager();
    const std::string music = manager->isBoss() ? dungeon->getBossBattleBgm() : dungeon->getBattleBgm();
    CriManager::sharedCriManager()->playADXBGM(music.c_str(), false, 1.0f);
    if (_priest) {
        _priest->removeDelegate();
        _priest->setVisible(false);
    }
    m_battlePhase = 0;
    setEnabledCommandButton(false, false);
    changeMask(false, 0);
    applyRecordedSpeed();
    m_confirmAllTargets = KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData().battleFlag3;
    manager->startBattle();
}

void CCBSceneBattle::backToSelectEvent()
{
    m_calls.push_back("backToSelectEvent");
    initEventTouch();
}

// ---- Revival ----

void CCBSceneBattle::doPlayerInfoUpdate(REBIRTH_TYPE type)
{
    if (!enterFlight()) {
        return;
    }
    m_calls.push_back("doPlayerInfoUpdate " + std::to_string(type));
    BattleCharacter* target = type == 1 || !_priest ? nullptr : _priest->getRebirthTarget();
    PlayingDungeonManager* dungeon = PlayingDungeonManager::sharedPlayingDungeonManager();
    picojson::object body;
    dungeon->serialize(body, true, false, m_rebirthCount);
    BattleManager::sharedBattleManager()->getContinueBattleData(target, body);
    body["session_key"] = picojson::value(dungeon->getSessionKey());
    body["retryFlag"] = picojson::value(std::to_string(type));
    body["rebirth_flag"] = picojson::value(std::string(m_rebirthByDefeat ? "1" : "0"));
    body["item_id"] = number(KvSettings::getNumber(KvSetting::PublisherItemId));
    body["item_quantity"] = number(1);
    body["app_id"] = number(KvSettings::getNumber(KvSetting::PublisherAppId));
    body["client_type"] = number(1);
    body["uid"] = picojson::value(KvCommon::getUserId());
    body["access_token"] = picojson::value(pdkt::getLoginToken());
    body["platform"] = number(pdkt::getPlatform());
    httpRequest("dungeon/retry", &body, this, callfuncND_selector(CCBSceneBattle::onPlayerInfoUpdateCompleted));
}

void CCBSceneBattle::onPlayerInfoUpdateCompleted(CCNode*, void* data)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(data));
    BattleManager* manager = BattleManager::sharedBattleManager();
    if (reply.getResultCode() == kResultRetrySaved) {
        manager->saveTmpBattleData();
    }
    if (checkResponseError(&reply)) {
        leaveFlight(true);
        setTouchEnabled(true);
        if (_priest) {
            _priest->rebirthDelayEnded();
        }
        return;
    }
    updateServerData(&reply);
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    SavePlayerData record;
    save->getPlayerData(&record);
    picojson::object player;
    reply.getObject(player, "player");
    record.stone = JsonRead::numOr(player, "coin", record.stone);
    record.fstone = JsonRead::numOr(player, "fcoin", record.fstone);
    save->setPlayerData(&record);
    if (ConnectStatus* status = getConnectStatus()) {
        status->setResultCode(reply.getResultCode());
    }
    leaveFlight();
    if (m_rebirthByDefeat) {
        ++m_rebirthCount;
        manager->setRebirthCount(m_rebirthCount);
        m_rebirthByDefeat = false;
    }
    save->deleteDungeonDataFromLocalStrage();
    if (_priest) {
        _priest->monsterRebirthFullOnlyData();
    }
    manager->saveTmpBattleData();
    if (_priest) {
        _priest->doRebirthEffect();
    }
}

// ---- Gem purchase ----

void CCBSceneBattle::doPaymentCoin()
{
    battle_nodes::show(_ccbPopAgeConfirm, false);
    if (ConnectStatus* status = getConnectStatus(); status && status->getFlag()) {
        return;
    }
    m_calls.push_back("doPaymentCoin");
    AndroidPay* pay = AndroidPay::sharedinstance();
    pay->setScene(AndroidPay::kTagBattle, this);
    pay->setSceneTag(AndroidPay::kTagBattle);
    pdkt::pay();
}

void CCBSceneBattle::callbackFunc(int result)
{
    m_paymentResult = result;
    scheduleOnce(schedule_selector(CCBSceneBattle::processPayment), kPaymentDelay);
}

void CCBSceneBattle::processPayment(float)
{
    const char* text = nullptr;
    const char* button = nullptr;
    switch (m_paymentResult) {
    case kPaid:
        if (paymentTransactionCheck()) {
            sendBalanceRequest();
            return;
        }
        text = "DIALOGITEMTEXT_69_0";
        button = "buttonGemPurchaseError";
        break;
    case kCancelled:
        if (!paymentTransactionCheck()) {
            markFlight();
            picojson::object body;
            if (_priest) {
                _priest->createPaymentStartPostData(body);
            }
            httpRequest("payment_android/cancel", &body, this,
                        callfuncND_selector(CCBSceneBattle::onHttpRequestPaymentCancelCompleted));
        }
        return;
    case kFailed:
        text = "DIALOGITEMTEXT_69_0";
        button = "buttonGemPurchaseError";
        break;
    case kTimedOut:
        text = "DIALOGITEMTEXT_71_0";
        button = "buttonGemPurchaseTimeout";
        break;
    case kInterrupted:
        text = "DIALOGITEMTEXT_70_0";
        button = "buttonGemPurchaseInterruption";
        break;
    default:
        return;
    }
    createGemPurchaseDialog(text, button);
    leaveFlight();
    m_purchaseDialog->open();
}

void CCBSceneBattle::sendBalanceRequest()
{
    picojson::object body;
    if (m_payment) {
        m_payment->createGetBalancePostData(body);
    }
    body["addcoin"] = number(AndroidPay::sharedinstance()->getGems());
    httpRequest("alliance/zep_balance/get_zep_balance_android", &body, this,
                callfuncND_selector(CCBSceneBattle::onHttpRequestGetBalanceFinishCompleted));
}

void CCBSceneBattle::onHttpRequestGetBalanceFinishCompleted(CCNode*, void* data)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(data));
    closeConnectionDialog();
    if (checkResponseError(&reply)) {
        return;
    }
    updateServerData(&reply);
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    SavePlayerData record;
    save->getPlayerData(&record);
    shopgems::storeBalance(reply, record);
    save->setPlayerData(&record);
    if (reply.isFirstPayment()) {
        char rank[16];
        std::snprintf(rank, sizeof rank, "%d", record.rank);
        pdkt::recordEvent("stage of 1st purchase", rank);
    }
    leaveFlight();
    if (_priest) {
        _priest->paymentCoinCompleted(true);
    }
}

void CCBSceneBattle::onHttpRequestPaymentCancelCompleted(CCNode*, void* data)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(data));
    closeConnectionDialog();
    if (checkResponseError(&reply)) {
        leaveFlight(true);
        setTouchEnabled(true);
        return;
    }
    createGemPurchaseDialog("DIALOGITEMTEXT_65_0", "buttonGemPurchaseCancel");
    leaveFlight();
    m_purchaseDialog->open();
}

void CCBSceneBattle::createGemPurchaseDialog(const char* textKey, const char* buttonName)
{
    closeGemPurchaseDialog();
    m_purchaseDialog = DialogObj::dialogWithFrameNode(this, 1, kDialogAnimeSlideFromRight);
    m_purchaseDialog->retain();
    m_purchaseDialog->setDelegate(this);
    m_purchaseDialog->setPosition(CCPoint(160.f, 240.f));
    m_purchaseDialog->addItemString(CCLocalizedString(textKey, ""), ccWHITE, "info_1");
    DialogCustomBtnSeting buttons[] = {{"OK", buttonName, kStrongButton}};
    m_purchaseDialog->addItemButtonGroupSetings(buttons, 1, "button");
    addChild(m_purchaseDialog, kPurchaseDialogZ);
}

void CCBSceneBattle::closeGemPurchaseDialog() { dropDialog(m_purchaseDialog); }

// ---- Age confirmation and legal notices ----

void CCBSceneBattle::completedPopAgeConfirmAnimationSequenceNamed(const char* name)
{
    if (name && std::string(name) == "SceneConfirmOut") {
        sendAgeConfirm();
    }
}

void CCBSceneBattle::pressedAgeOk(CCObject*, CCControlEvent) { m_ageConfirmStep = true; }

void CCBSceneBattle::pressedAgeConfirmNo(CCObject*, CCControlEvent) { m_ageConfirmStep = false; }

void CCBSceneBattle::pressedAgeConfirmYes(CCObject*, CCControlEvent)
{
    playSE("se_00001");
    if (_priest) {
        _priest->setBackEnabled(false);
    }
    m_ageConfirmStep = false;
}

void CCBSceneBattle::sendAgeConfirm()
{
    if (!enterFlight()) {
        return;
    }
    CCString* year = _ccbPopAgeConfirm ? _ccbPopAgeConfirm->getYear() : nullptr;
    CCString* month = _ccbPopAgeConfirm ? _ccbPopAgeConfirm->getMonth() : nullptr;
    char birth[32];
    std::snprintf(birth, sizeof birth, "%s%02d%02d", year ? year->getCString() : "", month ? month->intValue() : 0, 1);
    picojson::object body;
    body["birth"] = picojson::value(std::string(birth));
    httpRequest("update/registerBirth", &body, this,
                callfuncND_selector(CCBSceneBattle::onHttpRequestAgeConfirmCompleted));
}

void CCBSceneBattle::onHttpRequestAgeConfirmCompleted(CCNode*, void* data)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(data));
    if (checkResponseError(&reply)) {
        leaveFlight(true);
        return;
    }
    updateServerData(&reply);
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    SavePlayerData record;
    save->getPlayerData(&record);
    record.age_group = reply.getIntegerObject("age_group", 0);
    record.sum_of_money = 0;
    save->setPlayerData(&record);
    if (ConnectStatus* status = getConnectStatus()) {
        status->setResultCode(reply.getResultCode());
    }
    leaveFlight();
    if (_priest) {
        _priest->setBackEnabled(true);
        _priest->setAgeGroup(record.age_group);
        _priest->viewPaymentList();
    }
}

void CCBSceneBattle::pressedShikinKessai(CCObject*, CCControlEvent) { openLegalNotice(kNoticePaymentServices); }

void CCBSceneBattle::pressedTokusho(CCObject*, CCControlEvent) { openLegalNotice(kNoticeCommercialTransactions); }

void CCBSceneBattle::openLegalNotice(int page)
{
    if (m_webViewOpen) {
        return;
    }
    playSE("se_00001");
    m_webViewOpen = true;
    CCBSceneManager::sharedCCBSceneManager()->pushScene("CCBSceneWebView.ccbi", nullptr, CCInteger::create(page));
}

// ---- Dialog buttons ----

void CCBSceneBattle::pressedDialogButtonName(const std::string& name)
{
    ConnectionStateManager::getinstance()->setShowErrorDiaFlg(false);
    ConnectStatus* status = getConnectStatus();
    bool keepDialogs = false;
    if (name == "http_errdig_ok") {
        const std::string& path = getLastRequestPath();
        if (path == "payment_android/start") {
            closeGemPurchaseDialog();
            closeConnectionErrorDialog();
            leaveFlight();
            gotoLoading();
            keepDialogs = true;
        } else if (path == "dungeon/escape") {
            if (status && status->getFlag()) {
                keepDialogs = true;  // the retire already runs again
            } else {
                sendRetire();
            }
        } else if (path == "update/registerBirth") {
            sendAgeConfirm();
        } else if (path == "payment_android/finish") {
            gotoLoading();
        } else {
            playSE("se_00001");
            leaveFlight();
            gotoLoading();
        }
    } else if (name == "buttonGemPurchaseFull" || name == "buttonGemPurchaseError") {
        playSE("se_00001");
        leaveFlight();
        if (_priest) {
            _priest->paymentCoinCompleted(true);
        }
    } else if (name == "buttonGemPurchaseSuccess") {
        playSE("se_00001");
        leaveFlight();
        if (_priest) {
            _priest->paymentCoinCompleted(false);
        }
    } else if (name == "buttonGemPurchaseTimeout") {
        playSE("se_00001");
        gotoLoading();
    } else if (name == "buttonGemPurchaseCancel" || name == "buttonGemPurchaseInterruption") {
        playSE("se_00001");
        if (!paymentTransactionCheck()) {
            leaveFlight();
            if (_priest) {
                _priest->paymentCoinCompleted(true);
            }
        }
        keepDialogs = name == "buttonGemPurchaseInterruption";
    } else if (isAgeDialogOpen() && (name == "under_16" || name == "under_19" || name == "adult" ||
                                     name == "parent_agree_yes" || name == "parent_agree_no")) {
        if (name != "parent_agree_no") {
            playSE("se_00001");
        }
        dropDialog(m_ageDialog);
        if (name == "under_16" || name == "under_19") {
            const int group = name == "under_16" ? 1 : 2;
            if (_priest) {
                _priest->setAgeGroup(group);
            }
            openParentAgreeDialog(group);
            if (m_ageDialog && _priest) {
                m_ageDialog->setZOrder(_priest->getZOrder() + 1);
            }
        } else if (name == "adult" || name == "parent_agree_yes") {
            if (_priest) {
                if (name == "adult") {
                    _priest->setAgeGroup(3);
                }
                _priest->viewPaymentList();
            }
        } else if (_priest) {
            _priest->paymentCoinCompleted(true);
        }
    } else if (isAgeDialogOpen() && (name == "shikinkessai" || name == "tokuteishoutorihiki")) {
        openLegalNotice(name == "shikinkessai" ? kNoticePaymentServices : kNoticeCommercialTransactions);
    } else if (name == "purchased_ok") {
        closePurchasedDialog();
        CCBSceneLayer::removeNotification(0);
        playSE("se_00001");
        leaveFlight();
        if (_priest) {
            _priest->paymentCoinCompleted(false);
        }
    } else if (name == "http_maintenance_dialog_ok") {
        m_battlePhase = 1;
        if (CCNode* menu = member("_menuWindow"); menu && menu->getParent()) {
            menu->getParent()->setVisible(false);
        }
        closeMaintenanceDialog();
        if (CCNode* confirm = retireConfirmation(); confirm && confirm->getParent()) {
            confirm->getParent()->setVisible(false);
        }
        menuButtonsEnabled(true);
        confirmButtonsEnabled(false);
        BrowserLauncher::launchUrl(GAME_WEB_SITE_URL);
    } else {
        playSE("se_00001");
        leaveFlight();
    }
    if (!keepDialogs) {
        closeGemPurchaseDialog();
        closeConnectionErrorDialog();
    }
}
