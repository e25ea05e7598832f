#include "ccb/scene/shop/CCBSceneShopStaminaHeal.h"

#include <string>

#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/ConnectStatus.h"
#include "ccb/scene/shop/ShopGemPayment.h"
#include "ccb/scene/shop/ShopSceneFlow.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "common/QuorvathCommon.h"
#include "data/KvHttpResponseData.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterCoinCostData.h"
#include "data/SavePlayerData.h"
#include "engine/core/CCDirector.h"
#include "engine/network/CCHttpResponse.h"

using namespace engine;

namespace {

const char* const kMallScene = "CCBSceneShopMall.ccbi";
const char* const kStrongButton = "interface/dialog/CCBDialogBtnStrongObj.ccbi";
const char* const kBlueButton = "interface/dialog/CCBDialogBtnBlueObj.ccbi";
constexpr int kFooterTab = 3;
constexpr int kCaptionIcon = 7;
constexpr int kDialogZ = 1073741823;
const ccColor3B kTitleColour = {255, 240, 0};

KvSaveDataManager* save() { return KvSaveDataManager::sharedSaveDataManager(); }

SavePlayerData player()
{
    SavePlayerData p;
    save()->initPlayerData(&p);
    save()->getPlayerData(&p);
    return p;
}

// A dialog of the shop's kind in the slot, at the window's centre; not yet opened.
DialogObj* makeDialog(CCNode* owner, DialogObjDelegate* delegate)
{
    DialogObj* dialog = DialogObj::dialogWithFrameNode(owner, 1, kDialogAnimeSlideFromRight);
    dialog->retain();
    dialog->setDelegate(delegate);
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    dialog->setPosition(CCPoint(win.width / 2, win.height / 2));
    return dialog;
}

} // namespace

CCBSceneShopStaminaHeal::~CCBSceneShopStaminaHeal()
{
    CC_SAFE_RELEASE(_ccbCaption);
    CC_SAFE_RELEASE(m_status);
    CC_SAFE_RELEASE(m_shopDialog);
}

SEL_CCControlHandler CCBSceneShopStaminaHeal::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBack:", CCBSceneShopStaminaHeal::pressedBack);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

bool CCBSceneShopStaminaHeal::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                        CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_SCENE_MEMBER_GLUE(this, "_ccbCaption", CCBScenePartsCaption, _ccbCaption);
    return false;
}

void CCBSceneShopStaminaHeal::onEnter()
{
    CCBSceneLayer::onEnter();
    setKeypadEnabled(true);
    if (!m_status) {
        m_status = ConnectStatus::create();
        m_status->retain();
    }
    setAnimationManager(getUserObject(), this);
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneShopStaminaHeal::pressedFooterMenu));
        _ccbFooter->setMarqueeText("MS_F_COINSHOP_STAMINA");
        _ccbFooter->setAnimation(kFooterTab);
    }
    if (_ccbCaption) {
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBSceneShopStaminaHeal::pressedCaptionBack), nullptr,
                                     nullptr);
        _ccbCaption->setTouchEnabled(true);
        _ccbCaption->setCaptionText(CCLocalizedString("CCBSCENEPARTSCAPTION_39_0", ""));
        _ccbCaption->setBackVisible(true);
        _ccbCaption->setBackEnabled(true);
        _ccbCaption->setSortVisible(false);
        _ccbCaption->sceneIn();
        _ccbCaption->setCaptionIcon(kCaptionIcon);
        _ccbCaption->setGuideText("MS_T_SHOP_STAMINA_HEAL");
        _ccbCaption->setGuideVisible(true);
    }
    openConfirmDialog();
}

void CCBSceneShopStaminaHeal::onExit()
{
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

void CCBSceneShopStaminaHeal::setTouchEnabled(bool enabled)
{
    CCBSceneLayer::setTouchEnabled(enabled);
    if (_ccbCaption) {
        _ccbCaption->setTouchEnabled(enabled);
    }
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(enabled);
    }
}

int CCBSceneShopStaminaHeal::price() const
{
    MasterCoinCostData cost;
    KvMasterDataManager::sharedMasterDataManager()->getCoinCostData(kPriceId, &cost);
    return cost.cost;
}

// ---- Dialogs ----

void CCBSceneShopStaminaHeal::openConfirmDialog()
{
    dropDialog(m_sceneDialog);
    m_sceneDialog = makeDialog(this, this);
    m_sceneDialog->addItemString(CCLocalizedString("DIALOGITEMTEXT_22_0", ""), kTitleColour, "title");
    m_sceneDialog->addItemString(DataTextFormat::format(CCLocalizedString("DIALOGITEMTEXT_52_0", ""),
                                                        {static_cast<double>(QuorvathCommon::calcViewCoins(price()))}),
                                 ccWHITE, "info_1");
    DialogCustomBtnSeting buttons[] = {
        {CCLocalizedString("DIALOGITEMTEXT_128_0", ""), "buttonStaminaHealCancel", kBlueButton},
        {CCLocalizedString("DIALOGITEMTEXT_141_0", ""), "buttonStaminaHealConfirm", kStrongButton},
    };
    m_sceneDialog->addItemButtonGroupSetings(buttons, 2, "button");
    addChild(m_sceneDialog, kDialogZ);
    m_sceneDialog->open();
}

void CCBSceneShopStaminaHeal::openMessageDialog(const char* text, const char* buttonName)
{
    dropDialog(m_sceneDialog);
    m_sceneDialog = makeDialog(this, this);
    m_sceneDialog->addItemString(CCLocalizedString(text, ""), ccWHITE, "info_1");
    DialogCustomBtnSeting buttons[] = {{"OK", buttonName, kStrongButton}};
    m_sceneDialog->addItemButtonGroupSetings(buttons, 1, "button");
    addChild(m_sceneDialog, kDialogZ);
    m_sceneDialog->open();
}

void CCBSceneShopStaminaHeal::openPaymentErrorDialog()
{
    dropDialog(m_shopDialog);
    m_shopDialog = makeDialog(this, this);
    m_shopDialog->addItemString(CCLocalizedString("DIALOGITEMTEXT_69_0", ""), ccWHITE, "info_1");
    DialogCustomBtnSeting buttons[] = {{"OK", "buttonGemPurchaseError", kStrongButton}};
    m_shopDialog->addItemButtonGroupSetings(buttons, 1, "button");
    addChild(m_shopDialog, kDialogZ);
    m_shopDialog->open();
}

void CCBSceneShopStaminaHeal::paymentCompleted() { setSceneOut(kMallScene); }

void CCBSceneShopStaminaHeal::pressedDialogButtonName(const std::string& name)
{
    if (name == "buttonStaminaHealConfirm") {
        pressedConfirm();
    } else if (name == "buttonStaminaHealCancel") {
        playSE("se_00003");
        setSceneOut(kMallScene);
    } else if (name == "buttonStaminaHealNoneed" || name == "buttonStaminaHealSuccess") {
        playSE("se_00001");
        setSceneOut(kMallScene);
    } else if (name == "buttonStaminaHealGoGemShop") {
        dropDialog(m_sceneDialog);
        startPublisherPayment();
    } else if (name == "buttonGemPurchaseError") {
        playSE("se_00001");
        setSceneOut(kMallScene);
        dropDialog(m_shopDialog);
    } else if (name == "http_errdig_ok") {
        playSE("se_00001");
        setSceneOut("CCBSceneMyPage.ccbi");
    }
    CCBSceneLayer::pressedDialogButtonName(name);
}

void CCBSceneShopStaminaHeal::pressedConfirm()
{
    const int cost = price();
    dropDialog(m_sceneDialog);
    const SavePlayerData p = player();
    // The stamina engine holds its points to the maximum; stored points above it still count.
    const int stamina = p.stamina > p.staminaMax ? p.stamina : save()->getStamina();
    if (p.staminaMax <= kLeastMaximum || stamina == p.staminaMax) {
        playSE("se_00002");
        openMessageDialog("DIALOGITEMTEXT_74_0", "buttonStaminaHealNoneed");
        return;
    }
    const int gems = p.stone + p.fstone;
    if (gems < cost) {
        playSE("se_00002");
        openMessageDialog("DIALOGITEMTEXT_54_0", "buttonStaminaHealGoGemShop");
        setTouchEnabled(false);
        return;
    }
    if (m_status->getFlag()) {
        return;
    }
    playSE("se_00131");
    setTouchEnabled(false);
    setKeypadEnabled(false);
    m_status->setFlag(true);
    m_status->setError(false);
    m_status->setResultCode(0);
    picojson::object body = shopgems::paidBody(gems - cost);
    httpRequest("update/stamina_heal", &body, this, callfuncND_selector(CCBSceneShopStaminaHeal::onHealCompleted));
}

void CCBSceneShopStaminaHeal::onHealCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    m_status->setFlag(false);
    if (checkResponseError(&reply)) {
        m_status->setError(true);
        setTouchEnabled(true);
        return;
    }
    updateServerData(&reply);
    SavePlayerData p = player();
    shopgems::deduct(p, price());
    save()->setPlayerData(&p);
    save()->setStamina(p.staminaMax);
    openMessageDialog("DIALOGITEMTEXT_72_0", "buttonStaminaHealSuccess");
}

// ---- Leaving ----

void CCBSceneShopStaminaHeal::setSceneOut(const char* file)
{
    if (m_leaving || !file) {
        return;
    }
    m_leaving = true;
    setTouchEnabled(false);
    m_nextSceneName = file;
    const char* timeline = shopflow::outTimeline(file, kMallScene);
    dropDialog(m_sceneDialog);
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
    if (CCBAnimationManager* timelines = getAnimationManager()) {
        timelines->runAnimationsForSequenceNamed(timeline);
    }
}

void CCBSceneShopStaminaHeal::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (!shopflow::openAfterOut(timeline, m_nextSceneName) && (timeline == "SceneIn" || timeline == "SceneInShop") &&
        _ccbFooter) {
        _ccbFooter->setMenuItemEnabled(true);
    }
}

void CCBSceneShopStaminaHeal::pressedCaptionBack(CCObject* sender)
{
    pressedBack(sender, CCControlEventTouchUpInside);
}

void CCBSceneShopStaminaHeal::pressedBack(CCObject*, CCControlEvent)
{
    if (m_leaving) {
        return;
    }
    playSE("se_00003");
    setKeypadEnabled(false);
    setSceneOut(kMallScene);
}

void CCBSceneShopStaminaHeal::keyBackClicked() { pressedBack(nullptr, CCControlEventTouchUpInside); }

void CCBSceneShopStaminaHeal::pressedFooterMenu(CCObject* target)
{
    if (!target || m_leaving) {
        return;
    }
    // The footer posts the file name as a plain character string.
    setSceneOut(reinterpret_cast<const char*>(target));
}
