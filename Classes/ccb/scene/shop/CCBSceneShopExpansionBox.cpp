#include "ccb/scene/shop/CCBSceneShopExpansionBox.h"

#include <string>

#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/ConnectStatus.h"
#include "ccb/scene/shop/CCBSceneShopExpansionMap.h"
#include "ccb/scene/shop/ShopGemPayment.h"
#include "ccb/scene/shop/ShopSceneFlow.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/DataTextFormat.h"
#include "common/KvCommon.h"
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

std::string text(const char* key, const std::vector<DataTextFormat::Arg>& args)
{
    return DataTextFormat::format(CCLocalizedString(key, ""), args);
}

const CCBSceneShopExpansionBox::Variant kBox = {
    AndroidPay::kTagShopExpansionBox, 2, "box/box_extend", "MS_F_COINSHOP_FARM", "CCBSCENEPARTSCAPTION_40_0", 8,
    "MS_T_SHOP_STORAGE_EXTEND", "DIALOGITEMTEXT_23_0", "DIALOGITEMTEXT_49_0", "DIALOGITEMTEXT_136_0",
    "DIALOGITEMTEXT_60_0", false, "DIALOGITEMTEXT_57_0",
    [](const SavePlayerData& p) { return p.boxMax; }, [](SavePlayerData& p, int v) { p.boxMax = v; }};

const CCBSceneShopExpansionBox::Variant kMap = {
    AndroidPay::kTagShopExpansionMap, 4, "box/box_map_extend", "MS_F_COINSHOP_MAP_EXTEND",
    "CCBSCENEPARTSCAPTION_74_0", 30, "MS_T_SHOP_MAP_EXTEND", "DIALOGITEMTEXT_24_0", "DIALOGITEMTEXT_50_0",
    "DIALOGITEMTEXT_137_0", "DIALOGITEMTEXT_61_0", true, "DIALOGITEMTEXT_58_0",
    [](const SavePlayerData& p) { return p.boxMapMax; }, [](SavePlayerData& p, int v) { p.boxMapMax = v; }};

} // namespace

CCBSceneShopExpansionBox::CCBSceneShopExpansionBox() : CCBSceneShopExpansionBox(kBox) {}

CCBSceneShopExpansionBox::CCBSceneShopExpansionBox(const Variant& variant)
    : CCBScenePaymentLayer(variant.paymentTag), m_variant(variant)
{
}

CCBSceneShopExpansionMap::CCBSceneShopExpansionMap() : CCBSceneShopExpansionBox(kMap) {}

CCBSceneShopExpansionBox::~CCBSceneShopExpansionBox()
{
    CC_SAFE_RELEASE(_ccbCaption);
    CC_SAFE_RELEASE(m_status);
    CC_SAFE_RELEASE(m_expansionDialog);
    CC_SAFE_RELEASE(m_shopDialog);
}

SEL_CCControlHandler CCBSceneShopExpansionBox::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                            const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBack:", CCBSceneShopExpansionBox::pressedBack);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

bool CCBSceneShopExpansionBox::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                         CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_SCENE_MEMBER_GLUE(this, "_ccbCaption", CCBScenePartsCaption, _ccbCaption);
    return false;
}

void CCBSceneShopExpansionBox::onEnter()
{
    CCBSceneLayer::onEnter();
    setKeypadEnabled(true);
    if (!m_status) {
        m_status = ConnectStatus::create();
        m_status->retain();
    }
    CriManager::sharedCriManager()->playADXBGM("bg_0023", true, 1.f);
    setAnimationManager(getUserObject(), this);
    if (_ccbFooter) {
        _ccbFooter->registerObserver(this, callfuncO_selector(CCBSceneShopExpansionBox::pressedFooterMenu));
        _ccbFooter->setMarqueeText(m_variant.marquee);
        _ccbFooter->setAnimation(kFooterTab);
    }
    if (_ccbCaption) {
        _ccbCaption->setCallbackFunc(this, menu_selector(CCBSceneShopExpansionBox::pressedCaptionBack), nullptr,
                                     nullptr);
        _ccbCaption->setCaptionText(CCLocalizedString(m_variant.caption, ""));
        _ccbCaption->setBackVisible(true);
        _ccbCaption->setBackEnabled(true);
        _ccbCaption->setSortVisible(false);
        _ccbCaption->sceneIn();
        _ccbCaption->setCaptionIcon(m_variant.captionIcon);
        _ccbCaption->setGuideText(m_variant.guide);
        _ccbCaption->setGuideVisible(true);
    }
    const SavePlayerData p = player();
    m_capacity = m_variant.capacity(p);
    m_totalGems = p.stone + p.fstone;
    if (m_capacity < KvCommon::getDynamicItemMax() - 4) {
        openExpansionDialog();
    } else {
        openFullDialog();
    }
}

void CCBSceneShopExpansionBox::onExit()
{
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

int CCBSceneShopExpansionBox::price() const
{
    MasterCoinCostData cost;
    KvMasterDataManager::sharedMasterDataManager()->getCoinCostData(m_variant.priceId, &cost);
    return cost.cost;
}

// ---- Dialogs ----

DialogObj* CCBSceneShopExpansionBox::newDialog(bool atCentre)
{
    dropDialog(m_sceneDialog);
    m_sceneDialog = DialogObj::dialogWithFrameNode(this, 1, kDialogAnimeSlideFromRight);
    m_sceneDialog->retain();
    m_sceneDialog->setDelegate(this);
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    m_sceneDialog->setPosition(atCentre ? CCPoint(win.width / 2, win.height / 2) : CCPoint(160.f, 240.f));
    return m_sceneDialog;
}

void CCBSceneShopExpansionBox::addOkButton(DialogObj* dialog, const char* buttonName)
{
    DialogCustomBtnSeting buttons[] = {{"OK", buttonName, kStrongButton}};
    dialog->addItemButtonGroupSetings(buttons, 1, "button");
    addChild(dialog, kDialogZ);
    dialog->open();
}

void CCBSceneShopExpansionBox::openExpansionDialog()
{
    if (!m_expansionDialog) {
        m_expansionDialog = DialogObj::dialogWithFrameNode(this, 1, kDialogAnimeSlideFromRight);
        m_expansionDialog->retain();
        m_expansionDialog->setDelegate(this);
        const CCSize win = CCDirector::sharedDirector()->getWinSize();
        m_expansionDialog->setPosition(CCPoint(win.width / 2, win.height / 2));
        m_expansionDialog->addItemString(CCLocalizedString(m_variant.title, ""), kTitleColour, "title");
        m_expansionDialog->addItemString(
            text(m_variant.priceText, {static_cast<double>(QuorvathCommon::calcViewCoins(price()))}), ccWHITE, "info_1");
        m_expansionDialog->addItemString(text("DIALOGITEMTEXT_112_0", {int64_t{m_capacity}}), ccWHITE, "info_2");
        DialogCustomBtnSeting buttons[] = {
            {CCLocalizedString("DIALOGITEMTEXT_128_0", ""), "boxShopExpansion_return", kBlueButton},
            {CCLocalizedString(m_variant.okTitle, ""), "boxShopExpansion_ok", kStrongButton},
        };
        m_expansionDialog->addItemButtonGroupSetings(buttons, 2, "button");
        addChild(m_expansionDialog, kDialogZ);
    }
    m_expansionDialog->open();
}

void CCBSceneShopExpansionBox::openFullDialog()
{
    if (m_sceneDialog) {
        return;
    }
    DialogObj* dialog = newDialog(m_variant.fullAtCentre);
    dialog->addItemString(CCLocalizedString(m_variant.fullText, ""), ccWHITE, "info_1");
    dialog->addItemString(text("DIALOGITEMTEXT_112_0", {int64_t{m_capacity}}), ccWHITE, "info_2");
    addOkButton(dialog, "boxShopBoxExpansionFull_ok");
}

void CCBSceneShopExpansionBox::openNotEnoughDialog()
{
    DialogObj* dialog = newDialog(true);
    dialog->addItemString(CCLocalizedString("DIALOGITEMTEXT_54_0", ""), ccWHITE, "info_1");
    addOkButton(dialog, "boxShopGoGemShop_ok");
}

void CCBSceneShopExpansionBox::openPaymentErrorDialog()
{
    dropDialog(m_shopDialog);
    m_shopDialog = DialogObj::dialogWithFrameNode(this, 1, kDialogAnimeSlideFromRight);
    m_shopDialog->retain();
    m_shopDialog->setDelegate(this);
    const CCSize win = CCDirector::sharedDirector()->getWinSize();
    m_shopDialog->setPosition(CCPoint(win.width / 2, win.height / 2));
    m_shopDialog->addItemString(CCLocalizedString("DIALOGITEMTEXT_69_0", ""), ccWHITE, "info_1");
    addOkButton(m_shopDialog, "buttonGemPurchaseError");
}

void CCBSceneShopExpansionBox::paymentCompleted() { setSceneOut(kMallScene); }

void CCBSceneShopExpansionBox::pressedDialogButtonName(const std::string& name)
{
    if (name == "boxShopExpansion_return") {
        playSE("se_00003");
        setSceneOut(kMallScene);
    } else if (name == "boxShopBoxExpansionFull_ok") {
        playSE("se_00001");
        setSceneOut(kMallScene);
    } else if (name == "boxShopExpansion_ok") {
        pressedExpansionOk();
    } else if (name == "boxShopGoGemShop_ok") {
        dropDialog(m_sceneDialog);
        startPublisherPayment();
    } else if (name == "boxShopExpansionSuccess_ok") {
        playSE("se_00002");
        setSceneOut(kMallScene);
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

void CCBSceneShopExpansionBox::pressedExpansionOk()
{
    if (m_expansionDialog) {
        m_expansionDialog->close();
    }
    const int cost = price();
    if (m_totalGems < cost) {
        playSE("se_00002");
        openNotEnoughDialog();
        if (_ccbFooter) {
            _ccbFooter->setMenuItemEnabled(false);
        }
        return;
    }
    playSE("se_00132");
    setInputEnabled(false);
    if (m_status->getFlag()) {
        return;
    }
    m_status->setFlag(true);
    m_status->setError(false);
    m_status->setResultCode(0);
    picojson::object body = shopgems::paidBody(m_totalGems - cost);
    httpRequest(m_variant.request, &body, this, callfuncND_selector(CCBSceneShopExpansionBox::onExpansionCompleted));
}

void CCBSceneShopExpansionBox::onExpansionCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    if (checkResponseError(&reply)) {
        m_status->setFlag(false);
        m_status->setError(true);
        setTouchEnabled(true);
        return;
    }
    updateServerData(&reply);
    SavePlayerData p = player();
    const int before = m_variant.capacity(p);
    m_variant.setCapacity(p, before + kStep);
    shopgems::deduct(p, price());
    save()->setPlayerData(&p);
    m_capacity = before + kStep;
    m_totalGems = p.stone + p.fstone;
    DialogObj* dialog = newDialog(true);
    dialog->addItemString(text(m_variant.successText, {int64_t{before}, int64_t{before + kStep}}), ccWHITE, "info_1");
    addOkButton(dialog, "boxShopExpansionSuccess_ok");
    setInputEnabled(true);
    m_status->setFlag(false);
    m_status->setError(false);
    m_status->setResultCode(0);
}

void CCBSceneShopExpansionBox::setInputEnabled(bool enabled)
{
    setTouchEnabled(enabled);
    setKeypadEnabled(enabled);
    if (_ccbCaption) {
        _ccbCaption->setTouchEnabled(enabled);
    }
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(enabled);
    }
}

// ---- Leaving ----

void CCBSceneShopExpansionBox::setSceneOut(const char* file)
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
    const char* timeline = shopflow::outTimeline(file, kMallScene);
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
    dropDialog(m_sceneDialog);
    if (CCBAnimationManager* timelines = getAnimationManager()) {
        timelines->runAnimationsForSequenceNamed(timeline);
    }
}

void CCBSceneShopExpansionBox::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    const std::string timeline = name ? name : "";
    if (!shopflow::openAfterOut(timeline, m_nextSceneName) && (timeline == "SceneIn" || timeline == "SceneInShop") &&
        _ccbFooter) {
        _ccbFooter->setMenuItemEnabled(true);
    }
}

void CCBSceneShopExpansionBox::pressedCaptionBack(CCObject* sender)
{
    pressedBack(sender, CCControlEventTouchUpInside);
}

void CCBSceneShopExpansionBox::pressedBack(CCObject*, CCControlEvent)
{
    if (m_leaving) {
        return;
    }
    playSE("se_00003");
    setKeypadEnabled(false);
    setSceneOut(kMallScene);
}

void CCBSceneShopExpansionBox::keyBackClicked() { pressedBack(nullptr, CCControlEventTouchUpInside); }

void CCBSceneShopExpansionBox::pressedFooterMenu(CCObject* target)
{
    if (!target || m_leaving) {
        return;
    }
    // The footer posts the file name as a plain character string.
    setSceneOut(reinterpret_cast<const char*>(target));
}
