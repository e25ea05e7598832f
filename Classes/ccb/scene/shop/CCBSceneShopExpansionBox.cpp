#include "ccb/scene/shop/CCBSceneShopExpansionBox.h"

#include <string>

#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/shop/CCBSceneShopExpansionMap.h"
#include "ccb/scene/shop/ShopGemPayment.h"
#include "ccb/scenebase/ConnectStatus.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/DataTextFormat.h"
#include "common/KvCommon.h"
#include "common/QuorvathCommon.h"
#include "data/DataManagers.h"
#include "data/KvHttpResponseData.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterCoinCostData.h"
#include "data/SavePlayerData.h"
#include "engine/network/CCHttpResponse.h"

using namespace engine;

namespace {

const ccColor3B kTitleColour = {255, 240, 0};

SavePlayerData player()
{
    SavePlayerData p;
    save()->initPlayerData(&p);
    save()->getPlayerData(&p);
    return p;
}

std::string shopExpansionBoxText(const char* key, const std::vector<DataTextFormat::Arg>& args)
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
    : ShopGemPage(variant.paymentTag), m_variant(variant)
{
}

CCBSceneShopExpansionMap::CCBSceneShopExpansionMap() : CCBSceneShopExpansionBox(kMap) {}

CCBSceneShopExpansionBox::~CCBSceneShopExpansionBox()
{
    CC_SAFE_RELEASE(m_expansionDialog);
}

void CCBSceneShopExpansionBox::onEnter()
{
    CCBSceneLayer::onEnter();
    CriManager::sharedCriManager()->playADXBGM("bg_0023", true, 1.f);
    enterPage({m_variant.marquee, m_variant.caption, m_variant.captionIcon, m_variant.guide});
    const SavePlayerData p = player();
    m_capacity = m_variant.capacity(p);
    m_totalGems = p.stone + p.fstone;
    if (m_capacity < KvCommon::getDynamicItemMax() - 4) {
        openExpansionDialog();
    } else {
        openFullDialog();
    }
}

int CCBSceneShopExpansionBox::price() const
{
    MasterCoinCostData cost;
    KvMasterDataManager::sharedMasterDataManager()->getCoinCostData(m_variant.priceId, &cost);
    return cost.cost;
}

// ---- Dialogs ----

void CCBSceneShopExpansionBox::openExpansionDialog()
{
    if (!m_expansionDialog) {
        newPageDialog(m_expansionDialog);
        m_expansionDialog->addItemString(CCLocalizedString(m_variant.title, ""), kTitleColour, "title");
        m_expansionDialog->addItemString(
            shopExpansionBoxText(m_variant.priceText, {static_cast<double>(QuorvathCommon::calcViewCoins(price()))}), ccWHITE, "info_1");
        m_expansionDialog->addItemString(shopExpansionBoxText("DIALOGITEMTEXT_112_0", {int64_t{m_capacity}}), ccWHITE, "info_2");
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
    DialogObj* dialog = newPageDialog(m_sceneDialog, m_variant.fullAtCentre);
    dialog->addItemString(CCLocalizedString(m_variant.fullText, ""), ccWHITE, "info_1");
    dialog->addItemString(shopExpansionBoxText("DIALOGITEMTEXT_112_0", {int64_t{m_capacity}}), ccWHITE, "info_2");
    showWithOkButton(dialog, "boxShopBoxExpansionFull_ok");
}

void CCBSceneShopExpansionBox::openNotEnoughDialog()
{
    DialogObj* dialog = newPageDialog(m_sceneDialog);
    dialog->addItemString(CCLocalizedString("DIALOGITEMTEXT_54_0", ""), ccWHITE, "info_1");
    showWithOkButton(dialog, "boxShopGoGemShop_ok");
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
    DialogObj* dialog = newPageDialog(m_sceneDialog);
    dialog->addItemString(shopExpansionBoxText(m_variant.successText, {int64_t{before}, int64_t{before + kStep}}), ccWHITE, "info_1");
    dialog->setModal(true);
    showWithOkButton(dialog, "boxShopExpansionSuccess_ok");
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
