#include "ccb/scene/shop/CCBSceneShopStaminaHeal.h"

#include <string>

#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/shop/ShopGemPayment.h"
#include "ccb/scenebase/ConnectStatus.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "common/CCLocalizedString.h"
#include "common/DataTextFormat.h"
#include "common/KvMacro.h"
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

} // namespace

void CCBSceneShopStaminaHeal::onEnter()
{
    CCBSceneLayer::onEnter();
    enterPage({"MS_F_COINSHOP_STAMINA", "CCBSCENEPARTSCAPTION_39_0", 7, "MS_T_SHOP_STAMINA_HEAL"});
    if (_ccbCaption) {
        _ccbCaption->setTouchEnabled(true);
    }
    openConfirmDialog();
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
    newPageDialog(m_sceneDialog);
    m_sceneDialog->addItemString(CCLocalizedString("DIALOGITEMTEXT_22_0", ""), kTitleColour, "title");
    m_sceneDialog->addItemString(KvMacro::formatCounted(CCLocalizedString("DIALOGITEMTEXT_52_0", ""),
                                                        {static_cast<double>(QuorvathCommon::calcViewCoins(price()))}),
                                 ccWHITE, "info_1");
    DialogCustomBtnSeting buttons[] = {
        {CCLocalizedString("DIALOGITEMTEXT_128_0", ""), "buttonStaminaHealCancel", kBlueButton},
        {CCLocalizedString("DIALOGITEMTEXT_141_0", ""), "buttonStaminaHealConfirm", kStrongButton},
    };
    m_sceneDialog->addItemButtonGroupSetings(buttons, 2, "button");
    showPageDialog(m_sceneDialog);
}

void CCBSceneShopStaminaHeal::openMessageDialog(const char* text, const char* buttonName)
{
    DialogObj* dialog = newPageDialog(m_sceneDialog);
    dialog->addItemString(CCLocalizedString(text, ""), ccWHITE, "info_1");
    showWithOkButton(dialog, buttonName);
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
