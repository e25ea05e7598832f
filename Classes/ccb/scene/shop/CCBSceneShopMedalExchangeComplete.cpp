#include "ccb/scene/shop/CCBSceneShopMedalExchangeComplete.h"

#include <string>

#include "ccb/scene/shop/ShopSceneFlow.h"
#include "ccb/scene/shop/CCBSceneShopMedalExchangeConfirm.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "common/JsonRead.h"
#include "data/ItemListDataList.h"
#include "data/KvHttpResponseData.h"
#include "data/KvSaveDataManager.h"
#include "data/MedalRewardDataList.h"
#include "data/SavePlayerData.h"
#include "data/StateManager.h"
#include "engine/core/CCDirector.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/network/CCHttpResponse.h"

using namespace engine;

namespace {

const char* const kListScene = "CCBSceneShopMedalExchange.ccbi";
const char* const kMapPanel = "interface/sceneparts/CCBScenePartsMedalMonsterComplete.ccbi";
const char* const kNormalPanel = "interface/sceneparts/CCBScenePartsMedalNormalComplete.ccbi";
constexpr int kShopMedalExchangeCompleteCaptionIcon = 101;

int medals()
{
    SavePlayerData p;
    KvSaveDataManager::sharedSaveDataManager()->initPlayerData(&p);
    KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&p);
    return p.medal;
}

const MedalRewardData* chosenReward()
{
    const int index = MedalRewardDataList::selectedIndex;
    if (index < 0 || index >= static_cast<int>(MedalRewardDataList::rewardList.size())) {
        return nullptr;
    }
    return &MedalRewardDataList::rewardList[index];
}

} // namespace

CCBSceneShopMedalExchangeComplete::~CCBSceneShopMedalExchangeComplete() { releaseBoundMembers(boundMembers()); }

SEL_CCControlHandler CCBSceneShopMedalExchangeComplete::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                                     const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBack:", CCBSceneShopMedalExchangeComplete::pressedBack);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

BoundMembers CCBSceneShopMedalExchangeComplete::boundMembers()
{
    return {
        boundMember("_ccbButtonNode", _ccbButtonNode),
        boundMember("_ccbCaption", _ccbCaption),
        boundMember("_ccbLabelHaveCnt", _ccbLabelHaveCnt),
        boundMember("_text_PossessNum", _text_PossessNum),
        boundMember("_ccbHaveCntNode", _ccbHaveCntNode),
    };
}

bool CCBSceneShopMedalExchangeComplete::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                                  CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

void CCBSceneShopMedalExchangeComplete::onEnter()
{
    CCBSceneLayer::onEnter();
    setKeypadEnabled(true);
    setAnimationManager(getUserObject(), this);
    shopflow::medalEntry(this, _ccbFooter, callfuncO_selector(CCBSceneShopMedalExchangeComplete::pressedFooterMenu), _ccbCaption,
                         menu_selector(CCBSceneShopMedalExchangeComplete::pressedCaptionBack), kShopMedalExchangeCompleteCaptionIcon);
    if (_ccbLabelHaveCnt) {
        _ccbLabelHaveCnt->setString(std::to_string(medals()).c_str());
        _ccbLabelHaveCnt->setPosition(CCPoint(279.f, _ccbLabelHaveCnt->getPosition().y));
    }
    if (_text_PossessNum) {
        _text_PossessNum->setPosition(CCPoint(234.f, _text_PossessNum->getPosition().y));
    }
    StateManager::resetScrollState();
    StateManager::resetaScrollState();
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    const MedalRewardData* reward = chosenReward();
    if (!reward) {
        return;
    }
    m_busy = true;
    picojson::object body{
        {"reward_id", picojson::value(static_cast<double>(reward->reward_id))},
        {"season_id", picojson::value(static_cast<double>(reward->season_id))},
        {"reward_name", picojson::value(reward->reward_name)},
    };
    httpRequest("medal/exchange", &body, this, callfuncND_selector(CCBSceneShopMedalExchangeComplete::onExchangeCompleted));
}

void CCBSceneShopMedalExchangeComplete::onExit()
{
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

void CCBSceneShopMedalExchangeComplete::onExchangeCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    m_leaving = false;
    if (checkResponseError(&reply)) {
        m_busy = false;
        return;
    }
    picojson::array cmd{picojson::value("savedata")};
    picojson::object body{{"cmd", picojson::value(cmd)}};
    httpRequest("load", &body, this, callfuncND_selector(CCBSceneShopMedalExchangeComplete::onLoadCompleted));
}

void CCBSceneShopMedalExchangeComplete::onLoadCompleted(CCNode*, void* response)
{
    KvHttpResponseData reply(static_cast<CCHttpResponse*>(response));
    m_leaving = false;
    if (checkResponseError(&reply)) {
        m_busy = false;
        return;
    }
    updateServerData(&reply);
    if (const picojson::value* saved = JsonRead::get(reply.getRoot(), "savedata"); saved && saved->is<picojson::object>()) {
        KvSaveDataManager::sharedSaveDataManager()->loadSaveDataFromJsonString(saved->serialize().c_str());
    }
    const int held = medals();
    ItemListDataList::setItemCount(kMedalItemId, held);
    if (_ccbLabelHaveCnt) {
        _ccbLabelHaveCnt->setString(std::to_string(held).c_str());
    }
    m_busy = false;
    showPanel();
}

void CCBSceneShopMedalExchangeComplete::showPanel()
{
    const MedalRewardData* reward = chosenReward();
    if (!reward) {
        return;
    }
    const char* file = reward->item_type == CCBSceneShopMedalExchangeConfirm::kItemTypeMap ? kMapPanel : kNormalPanel;
    m_panel =
        dynamic_cast<CCBScenePartsMedalComplete*>(CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(file));
    if (!m_panel) {
        return;
    }
    const float height = CCDirector::sharedDirector()->getWinSize().height;
    m_panel->setPosition(
        CCPoint(0.f, static_cast<float>(CCBSceneShopMedalExchangeConfirm::panelY(height, reward->item_type))));
    m_panel->setVisible(true);
    m_panel->setDelegate(this);
    m_panel->setRewardData(*reward);
    addChild(m_panel);
    if (_ccbHaveCntNode) {
        _ccbHaveCntNode->setZOrder(m_panel->getZOrder() + 1);
    }
    m_panel->sceneIn();
}

void CCBSceneShopMedalExchangeComplete::pressedItemButtonYes(CCObject*, unsigned int)
{
    if (m_leaving || m_busy) {
        return;
    }
    playSE("se_00001");
    setSceneOut(kListScene);
}

void CCBSceneShopMedalExchangeComplete::pressedDialogButtonName(const std::string& name)
{
    if (name == "http_errdig_ok") {
        playSE("se_00001");
        setSceneOut("CCBSceneLoading.ccbi");
    }
    CCBSceneLayer::pressedDialogButtonName(name);
}

void CCBSceneShopMedalExchangeComplete::setSceneOut(const char* file)
{
    if (m_leaving || !file) {
        return;
    }
    if (m_panel && m_panel->isVisible()) {
        m_panel->sceneOut();
    }
    setTouchEnabled(false);
    m_nextSceneName = file;
    const char* timeline = shopflow::medalOutTimeline(file);
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
    m_leaving = true;
    runTimeline(timeline);
}

void CCBSceneShopMedalExchangeComplete::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    shopflow::medalTimelineEnded(name ? name : "", m_nextSceneName, _ccbFooter);
}

void CCBSceneShopMedalExchangeComplete::pressedCaptionBack(CCObject* sender)
{
    pressedBack(sender, CCControlEventTouchUpInside);
}

void CCBSceneShopMedalExchangeComplete::pressedBack(CCObject*, CCControlEvent)
{
    if (m_leaving || m_busy) {
        return;
    }
    playSE("se_00003");
    setSceneOut(kListScene);
}

void CCBSceneShopMedalExchangeComplete::keyBackClicked() { pressedBack(nullptr, CCControlEventTouchUpInside); }

void CCBSceneShopMedalExchangeComplete::pressedFooterMenu(CCObject* target)
{
    if (!target || m_leaving || m_busy) {
        return;
    }
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    // The footer posts the file name as a plain character string.
    setSceneOut(reinterpret_cast<const char*>(target));
}
