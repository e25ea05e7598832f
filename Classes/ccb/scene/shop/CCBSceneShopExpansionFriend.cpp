#include "ccb/scene/shop/CCBSceneShopExpansionFriend.h"

#include <string>

#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogObj.h"
#include "ccb/scene/shop/ShopGemPayment.h"
#include "ccb/scenebase/ConnectStatus.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "common/CCLocalizedString.h"
#include "common/CriManager.h"
#include "common/DataTextFormat.h"
#include "common/KvMacro.h"
#include "common/QuorvathCommon.h"
#include "data/DataManagers.h"
#include "data/KvHttpResponseData.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterCoinCostData.h"
#include "data/SavePlayerData.h"
#include "engine/base/CCValue.h"
#include "engine/network/CCHttpResponse.h"

using namespace engine;

namespace {

const char* const kShopScene = "CCBSceneShop.ccbi";
const char* const kFanfare = "me_0004";
constexpr int kShopExpansionFriendCaptionIcon = 9;
const ccColor3B kTitleColour = {255, 240, 0};

SavePlayerData player()
{
    SavePlayerData p;
    save()->initPlayerData(&p);
    save()->getPlayerData(&p);
    return p;
}

std::string shopExpansionFriendText(const char* key) { return CCLocalizedString(key, ""); }

std::string shopExpansionFriendText(const char* key, const std::vector<DataTextFormat::Arg>& args)
{
    return KvMacro::formatCounted(CCLocalizedString(key, ""), args);
}

} // namespace

CCBSceneShopExpansionFriend::CCBSceneShopExpansionFriend() : ShopPageFrame(kShopScene) {}

CCBSceneShopExpansionFriend::~CCBSceneShopExpansionFriend()
{
    CC_SAFE_RELEASE(m_status);
}

void CCBSceneShopExpansionFriend::onEnter()
{
    CCBSceneLayer::onEnter();
    enterFrame("MS_F_COINSHOP_FRIEND", "CCBSCENEPARTSCAPTION_41_0", kShopExpansionFriendCaptionIcon);
    if (!m_status) {
        m_status = ConnectStatus::create();
        m_status->retain();
    }
    const SavePlayerData p = player();
    m_capacity = p.friendMax;
    m_totalGems = p.stone + p.fstone;
    if (m_capacity <= kMostOffered) {
        const DialogCustomBtnSeting buttons[] = {
            {shopExpansionFriendText("DIALOGITEMTEXT_128_0"), "friendShopExpansion_return", kBlueButton},
            {shopExpansionFriendText("DIALOGITEMTEXT_136_0"), "friendShopExpansion_ok", kStrongButton},
        };
        openDialog(shopExpansionFriendText("DIALOGITEMTEXT_25_0"),
                   shopExpansionFriendText("DIALOGITEMTEXT_51_0", {static_cast<double>(QuorvathCommon::calcViewCoins(price()))}),
                   shopExpansionFriendText("DIALOGITEMTEXT_114_0", {int64_t{m_capacity}}), false, buttons, 2);
    } else {
        const DialogCustomBtnSeting buttons[] = {{"OK", "friendShopFriendExpansionFull_ok", kStrongButton}};
        openDialog("", shopExpansionFriendText("DIALOGITEMTEXT_62_0"), shopExpansionFriendText("DIALOGITEMTEXT_114_0", {int64_t{m_capacity}}), true,
                   buttons, 1);
    }
}

int CCBSceneShopExpansionFriend::price() const
{
    MasterCoinCostData cost;
    KvMasterDataManager::sharedMasterDataManager()->getCoinCostData(kPriceId, &cost);
    return cost.cost;
}

void CCBSceneShopExpansionFriend::openDialog(const std::string& title, const std::string& body,
                                             const std::string& info, bool atCentre,
                                             const DialogCustomBtnSeting* buttons, int count)
{
    DialogObj* dialog = newPageDialog(m_sceneDialog, atCentre);
    if (!title.empty()) {
        dialog->addItemString(title, kTitleColour, "title");
    }
    dialog->addItemString(body, ccWHITE, "info_1");
    if (!info.empty()) {
        dialog->addItemString(info, ccWHITE, "info_2");
    }
    dialog->addItemButtonGroupSetings(buttons, count, "button");
    showPageDialog(dialog);
}

void CCBSceneShopExpansionFriend::pressedDialogButtonName(const std::string& name)
{
    if (name == "friendShopExpansion_ok") {
        pressedExpansionOk();
    } else if (name == "friendShopExpansion_return" || name == "friendShopFriendExpansionFull_ok") {
        playSE("se_00001");
        setSceneOut(kShopScene);
    } else if (name == "friendShopGoGemShop_ok") {
        playSE("se_00001");
        setSceneOut("CCBSceneShopGem.ccbi");
    } else if (name == "friendShopExpansionSuccess_ok") {
        if (!m_handingOver) {
            playSE("se_00001");
            setSceneOut(returnScene());
        }
    } else if (name == "http_errdig_ok") {
        playSE("se_00001");
        setSceneOut("CCBSceneTop.ccbi");
    }
    CCBSceneLayer::pressedDialogButtonName(name);
}

void CCBSceneShopExpansionFriend::pressedExpansionOk()
{
    playSE("se_00001");
    dropDialog(m_sceneDialog);
    if (m_totalGems < kLeastGems) {
        const DialogCustomBtnSeting buttons[] = {{"OK", "friendShopGoGemShop_ok", kStrongButton}};
        openDialog("", shopExpansionFriendText("DIALOGITEMTEXT_54_0"), "", true, buttons, 1);
        if (_ccbFooter) {
            _ccbFooter->setMenuItemEnabled(false);
        }
        return;
    }
    if (m_status->getFlag()) {
        return;
    }
    setInputEnabled(false);
    m_status->setFlag(true);
    m_status->setError(false);
    m_status->setResultCode(0);
    picojson::object playerBody{{"stone", picojson::value(static_cast<double>(m_totalGems - 1))}};
    picojson::object body{{"player", picojson::value(playerBody)}};
    httpRequest("friend/friend_extend", &body, this,
                callfuncND_selector(CCBSceneShopExpansionFriend::onExpansionCompleted));
}

void CCBSceneShopExpansionFriend::onExpansionCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    m_status->setFlag(false);
    if (checkResponseError(&reply)) {
        return;
    }
    updateServerData(&reply);
    SavePlayerData p = player();
    const int before = p.friendMax;
    p.friendMax = before + kStep;
    shopgems::deduct(p, price());
    save()->setPlayerData(&p);
    m_capacity = p.friendMax;
    m_totalGems = p.stone + p.fstone;
    const DialogCustomBtnSeting buttons[] = {{"OK", "friendShopExpansionSuccess_ok", kStrongButton}};
    openDialog("", shopExpansionFriendText("DIALOGITEMTEXT_59_0", {int64_t{before}, int64_t{before + kStep}}), "", true, buttons, 1);
    // Input waits for the fanfare to hand back to the shop music.
    m_handingOver = true;
    CriManager* sound = CriManager::sharedCriManager();
    sound->playADXME(kFanfare, true, 0.2f);
    scheduleOnce(schedule_selector(CCBSceneShopExpansionFriend::onJingleEnd),
                 static_cast<float>(sound->getMELength(kFanfare) + 200 + 100) / 1000.f);
}

void CCBSceneShopExpansionFriend::onJingleEnd(float)
{
    CriManager* sound = CriManager::sharedCriManager();
    sound->forceStopADXME();
    sound->playADXBGM("bg_0023", true, 1.f);
    m_handingOver = false;
    setInputEnabled(true);
}

void CCBSceneShopExpansionFriend::setInputEnabled(bool enabled)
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

const char* CCBSceneShopExpansionFriend::returnScene() const
{
    const auto* from = dynamic_cast<const CCInteger*>(getSceneParameter());
    const int origin = from ? from->getValue() : 0;
    return origin == kReturnQuest ? "CCBSceneQuest.ccbi" : origin == kReturnGacha ? "CCBSceneGacha.ccbi" : kShopScene;
}
