#include "ccb/scene/shop/CCBSceneShopGemPurchase.h"

#include <cstdint>
#include <string>

#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/scenebase/ConnectStatus.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "common/JsonRead.h"
#include "common/KvMacro.h"
#include "common/PaymentManager.h"
#include "data/DataManagers.h"
#include "data/KvHttpResponseData.h"
#include "data/KvSaveDataManager.h"
#include "data/SavePlayerData.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "engine/core/CCDirector.h"
#include "engine/network/CCHttpResponse.h"
#include "platform/android/ActivityIndicator.h"

using namespace engine;

namespace {

const char* const kShopScene = "CCBSceneShop.ccbi";
const char* const kStartPath = "payment_android/start";
const char* const kCancelPath = "payment_android/cancel";
const char* const kFinishPath = "payment_android/finish";
constexpr int kShopGemPurchaseFooterTab = 3;
constexpr int kShopGemPurchaseCaptionIcon = 34;
constexpr int kDialogZ = 1073741823;

} // namespace

CCBSceneShopGemPurchase::~CCBSceneShopGemPurchase()
{
    // The store registration goes with MyStoreHandler's destructor.
    CC_SAFE_RELEASE(m_purchaseDialog);
    releaseBoundMembers(boundMembers());
    CC_SAFE_RELEASE(m_payment);
    CC_SAFE_RELEASE(m_status);
}

SEL_CCControlHandler CCBSceneShopGemPurchase::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBack:", CCBSceneShopGemPurchase::pressedBack);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

BoundMembers CCBSceneShopGemPurchase::boundMembers()
{
    return {
        boundMember("_ccbCaption", _ccbCaption),
    };
}

bool CCBSceneShopGemPurchase::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                        CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

void CCBSceneShopGemPurchase::onEnter()
{
    CCBSceneLayer::onEnter();
    setKeypadEnabled(false);
    if (!m_status) {
        m_status = ConnectStatus::create();
        m_status->retain();
    }
    if (!m_payment) {
        m_payment = PaymentManager::create();
        m_payment->retain();
        m_payment->setShopParameter(dynamic_cast<CCDictionary*>(getSceneParameter()));
    }
    MyStoreHandler::setCallback(this);
    setAnimationManager(getUserObject(), this);
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneShopGemPurchase::pressedFooterMenu));
        _ccbFooter->setAnimation(kShopGemPurchaseFooterTab);
    }
    if (_ccbCaption) {
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBSceneShopGemPurchase::pressedCaptionBack), nullptr,
                                     nullptr);
        _ccbCaption->setCaptionText(CCLocalizedString("CCBSCENEPARTSCAPTION_38_0", ""));
        _ccbCaption->setBackVisible(true);
        _ccbCaption->setBackEnabled(true);
        _ccbCaption->setSortVisible(false);
        _ccbCaption->sceneIn();
        _ccbCaption->setCaptionIcon(kShopGemPurchaseCaptionIcon);
    }
    SavePlayerData p;
    save()->initPlayerData(&p);
    save()->getPlayerData(&p);
    const int64_t total = static_cast<int64_t>(p.stone) + p.fstone + m_payment->getItemVolume() +
                          m_payment->getItemVolumeFree();
    if (total < kGemCap) {
        sendStart();
    } else {
        createGemPurchaseDialog(CCLocalizedString("DIALOGITEMTEXT_66_0", ""), "buttonGemPurchaseFull");
    }
    setKeypadEnabled(true);
}

void CCBSceneShopGemPurchase::onExit()
{
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    ActivityIndicator::stopAnimating();
    CCBSceneLayer::onExit();
}

// ---- Requests ----

void CCBSceneShopGemPurchase::markBusy()
{
    m_status->setFlag(true);
    m_status->setError(false);
    m_status->setResultCode(0);
}

void CCBSceneShopGemPurchase::sendStart()
{
    markBusy();
    picojson::object body;
    m_payment->createPaymentStartPostData(body);
    httpRequest(kStartPath, &body, this, callfuncND_selector(CCBSceneShopGemPurchase::onStartCompleted));
}

void CCBSceneShopGemPurchase::sendCancel()
{
    markBusy();
    picojson::object body;
    m_payment->createPaymentStartPostData(body);
    httpRequest(kCancelPath, &body, this, callfuncND_selector(CCBSceneShopGemPurchase::onCancelCompleted));
}

void CCBSceneShopGemPurchase::sendFinish()
{
    markBusy();
    picojson::object body;
    m_payment->createPaymentFinishPostData(body, CCBSceneLayer::getNotificationTransactionReciept(0).c_str());
    httpRequest(kFinishPath, &body, this, callfuncND_selector(CCBSceneShopGemPurchase::onFinishCompleted));
}

bool CCBSceneShopGemPurchase::failedReply(KvHttpResponseData* reply)
{
    closeConnectionDialog();
    if (!checkResponseError(reply)) {
        return false;
    }
    m_status->setFlag(false);
    m_status->setError(true);
    setTouchEnabled(true);
    return true;
}

void CCBSceneShopGemPurchase::onStartCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (failedReply(&reply)) {
        return;
    }
    // Busy until the store's outcome.
    CCString* product = m_payment->getItemProductId();
    if (!MyStoreHandler::productRequestStart(product ? product->getCString() : "")) {
        m_status->setFlag(false);
        createGemPurchaseDialog(CCLocalizedString("DIALOGITEMTEXT_69_0", ""), "buttonGemPurchaseError");
    }
}

void CCBSceneShopGemPurchase::onCancelCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (failedReply(&reply)) {
        return;
    }
    createGemPurchaseDialog(CCLocalizedString("DIALOGITEMTEXT_65_0", ""), "buttonGemPurchaseCancel");
    m_status->setFlag(false);
}

void CCBSceneShopGemPurchase::onFinishCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (failedReply(&reply)) {
        return;
    }
    updateServerData(&reply);
    if (MyStoreHandler::getNotificationCount() > 0) {
        CCBSceneLayer::removeNotification(0);
    }
    picojson::array cmd{picojson::value("savedata")};
    picojson::object body{{"cmd", picojson::value(cmd)}};
    httpRequest("load", &body, this, callfuncND_selector(CCBSceneShopGemPurchase::onLoadCompleted));
}

void CCBSceneShopGemPurchase::onLoadCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (failedReply(&reply)) {
        return;
    }
    updateServerData(&reply);
    if (const picojson::value* saved = JsonRead::get(reply.getRoot(), "savedata"); saved && saved->is<picojson::object>()) {
        save()->loadSaveDataFromJsonString(saved->serialize().c_str());
    }
    const int gems = m_payment->getItemVolume() + m_payment->getItemVolumeFree();
    createGemPurchaseDialog(KvMacro::formatCounted(CCLocalizedString("DIALOGITEMTEXT_68_0", ""), {int64_t{gems}}),
                            "buttonGemPurchaseSuccess");
    setTouchEnabled(true);
    setKeypadEnabled(true);
}

// ---- Store outcomes ----

bool CCBSceneShopGemPurchase::transactionPending()
{
    return paymentTransactionCheck() && MyStoreHandler::getNotificationCount() > 0;
}

void CCBSceneShopGemPurchase::callbackFunc(int result)
{
    m_storeResult = result;
    scheduleOnce(schedule_selector(CCBSceneShopGemPurchase::processPaymentOnFrame), 0.f);
}

void CCBSceneShopGemPurchase::processPaymentOnFrame(float) { processPayment(); }

void CCBSceneShopGemPurchase::processPayment()
{
    const bool pending = transactionPending();
    switch (m_storeResult) {
    case kResultPurchased:
        if (pending) {
            sendFinish();
        } else {
            createGemPurchaseDialog(CCLocalizedString("DIALOGITEMTEXT_69_0", ""), "buttonGemPurchaseError");
        }
        break;
    case kResultCancelled:
        if (!pending) {
            sendCancel();
        }
        break;
    case kResultFailed:
        createGemPurchaseDialog(CCLocalizedString("DIALOGITEMTEXT_69_0", ""), "buttonGemPurchaseError");
        break;
    case kResultTimeout:
        createGemPurchaseDialog(CCLocalizedString("DIALOGITEMTEXT_71_0", ""), "buttonGemPurchaseTimeout");
        break;
    case kResultInterrupted:
        createGemPurchaseDialog(CCLocalizedString("DIALOGITEMTEXT_70_0", ""), "buttonGemPurchaseInterruption");
        break;
    default:
        break;
    }
}

// ---- Dialogs ----

void CCBSceneShopGemPurchase::createGemPurchaseDialog(const std::string& text, const char* buttonName)
{
    closePurchaseDialog();
    m_status->setFlag(false);
    m_purchaseDialog = DialogObj::dialogWithFrameNode(this, 1, kDialogAnimeSlideFromRight);
    m_purchaseDialog->retain();
    m_purchaseDialog->setDelegate(this);
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    m_purchaseDialog->setPosition(CCPoint(win.width / 2, win.height / 2));
    m_purchaseDialog->addItemString(text.c_str(), ccWHITE, "info_1");
    DialogCustomBtnSeting buttons[] = {{"OK", buttonName, kStrongButton}};
    m_purchaseDialog->addItemButtonGroupSetings(buttons, 1, "button");
    addChild(m_purchaseDialog, kDialogZ);
    m_purchaseDialog->open();
}

void CCBSceneShopGemPurchase::closePurchaseDialog() { dropDialog(m_purchaseDialog); }

void CCBSceneShopGemPurchase::leaveWithError(const char* file)
{
    m_status->setFlag(false);
    m_status->setError(true);
    setSeneOut(file);
}

void CCBSceneShopGemPurchase::pressedDialogButtonName(const std::string& name)
{
    if (name == "buttonGemPurchaseFull" || name == "buttonGemPurchaseSuccess") {
        playSE("se_00001");
        leaveWithError(kShopScene);
    } else if (name == "buttonGemPurchaseError" || name == "buttonGemPurchaseTimeout") {
        playSE("se_00001");
        closePurchaseDialog();
    } else if (name == "buttonGemPurchaseInterruption") {
        playSE("se_00001");
        m_status->setFlag(false);
        closePurchaseDialog();
    } else if (name == "buttonGemPurchaseCancel") {
        playSE("se_00001");
        if (!transactionPending()) {
            leaveWithError(kShopScene);
        } else {
            closePurchaseDialog();
        }
    } else if (name == "http_errdig_ok") {
        closeConnectionErrorDialog();
        markBusy();
        const std::string& path = getLastRequestPath();
        if (path == kStartPath) {
            setSeneOut("CCBSceneShopGem.ccbi");
        } else if (path == kFinishPath) {
            if (!transactionPending()) {
                playSE("se_00001");
                leaveWithError("CCBSceneLoading.ccbi");
            } else {
                // Nothing sends the finish again here: the scene stops waiting so that Back
                // leaves, and the store keeps the transaction for a later finish.
                m_status->setFlag(false);
                m_status->setError(true);
                setTouchEnabled(true);
                setKeypadEnabled(true);
            }
        } else if (path.find("alliance/zep_balance/get_zep_balance") != std::string::npos) {
            playSE("se_00001");
            leaveWithError(kShopScene);
        } else {
            CCBSceneLayer::pressedDialogButtonName(name);
        }
    } else {
        CCBSceneLayer::pressedDialogButtonName(name);
    }
}

// ---- Leaving ----

void CCBSceneShopGemPurchase::setSeneOut(const char* file)
{
    if (m_leaving || !file) {
        return;
    }
    m_leaving = true;
    setTouchEnabled(false);
    m_nextSceneName = file;
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    const std::string next = file;
    const char* timeline = "SceneOut";
    if (next == "CCBSceneQuest.ccbi") {
        timeline = "SceneOutQuest";
    } else if (next == "CCBSceneShopGem.ccbi") {
        timeline = "SceneOutShop";
    }
    closePurchaseDialog();
    runTimeline(timeline);
}

void CCBSceneShopGemPurchase::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (timeline == "SceneOut" || timeline == "SceneOutQuest" || timeline == "SceneOutShop") {
        CCBSceneManager::sharedCCBSceneManager()->openScene(m_nextSceneName.c_str(), nullptr, nullptr);
    }
}

void CCBSceneShopGemPurchase::pressedCaptionBack(CCObject* sender)
{
    pressedBack(sender, CCControlEventTouchUpInside);
}

void CCBSceneShopGemPurchase::pressedBack(CCObject*, CCControlEvent)
{
    if (m_leaving || m_status->getFlag()) {
        return;
    }
    playSE("se_00003");
    setSeneOut(kShopScene);
}

void CCBSceneShopGemPurchase::keyBackClicked() { pressedBack(nullptr, CCControlEventTouchUpInside); }

void CCBSceneShopGemPurchase::pressedFooterMenu(CCObject* target)
{
    if (!target || m_leaving) {
        return;
    }
    // The footer posts the file name as a plain character string.
    setSeneOut(reinterpret_cast<const char*>(target));
}
