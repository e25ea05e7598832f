#include "ccb/scene/shop/CCBSceneShopMedalExchangeConfirm.h"

#include <string>

#include "ccb/scene/shop/ShopSceneFlow.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "data/KvSaveDataManager.h"
#include "data/MedalRewardDataList.h"
#include "data/SavePlayerData.h"
#include "data/StateManager.h"
#include "engine/core/CCDirector.h"
#include "engine/labels/CCLabelBMFont.h"

using namespace engine;

namespace {

const char* const kListScene = "CCBSceneShopMedalExchange.ccbi";
const char* const kMapPanel = "interface/sceneparts/CCBScenePartsMedalMonsterConfirm.ccbi";
const char* const kNormalPanel = "interface/sceneparts/CCBScenePartsMedalNormalConfirm.ccbi";
constexpr int kShopMedalExchangeConfirmCaptionIcon = 101;

} // namespace

CCBSceneShopMedalExchangeConfirm::~CCBSceneShopMedalExchangeConfirm() { releaseBoundMembers(boundMembers()); }

SEL_CCControlHandler CCBSceneShopMedalExchangeConfirm::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                                    const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBack:", CCBSceneShopMedalExchangeConfirm::pressedBack);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

BoundMembers CCBSceneShopMedalExchangeConfirm::boundMembers()
{
    return {
        boundMember("_ccbButtonNode", _ccbButtonNode),
        boundMember("_ccbCaption", _ccbCaption),
        boundMember("_ccbLabelHaveCnt", _ccbLabelHaveCnt),
        boundMember("_text_PossessNum", _text_PossessNum),
        boundMember("_ccbHaveCntNode", _ccbHaveCntNode),
    };
}

bool CCBSceneShopMedalExchangeConfirm::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                                 CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

void CCBSceneShopMedalExchangeConfirm::onEnter()
{
    CCBSceneLayer::onEnter();
    setKeypadEnabled(true);
    setAnimationManager(getUserObject(), this);
    shopflow::medalEntry(this, _ccbFooter, callfuncO_selector(CCBSceneShopMedalExchangeConfirm::pressedFooterMenu), _ccbCaption,
                         menu_selector(CCBSceneShopMedalExchangeConfirm::pressedCaptionBack), kShopMedalExchangeConfirmCaptionIcon);
    SavePlayerData p;
    KvSaveDataManager::sharedSaveDataManager()->initPlayerData(&p);
    KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&p);
    if (_ccbLabelHaveCnt) {
        _ccbLabelHaveCnt->setString(std::to_string(p.medal).c_str());
        _ccbLabelHaveCnt->setPosition(CCPoint(279.f, _ccbLabelHaveCnt->getPosition().y));
    }
    if (_text_PossessNum) {
        _text_PossessNum->setPosition(CCPoint(234.f, _text_PossessNum->getPosition().y));
    }
    StateManager::resetScrollState();
    StateManager::resetaScrollState();
    showPanel();
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(true);
    }
}

void CCBSceneShopMedalExchangeConfirm::onExit()
{
    if (_ccbFooter) {
        _ccbFooter->unregisterObserver(this);
    }
    CCBSceneLayer::onExit();
}

int CCBSceneShopMedalExchangeConfirm::panelY(float windowHeight, int itemType)
{
    const float y = (windowHeight - 480.f) / 2.f - (itemType == kItemTypeMap ? 10.f : 0.f);
    return static_cast<int>(y);
}

void CCBSceneShopMedalExchangeConfirm::showPanel()
{
    const int index = MedalRewardDataList::selectedIndex;
    if (index < 0 || index >= static_cast<int>(MedalRewardDataList::rewardList.size())) {
        return;
    }
    const MedalRewardData& reward = MedalRewardDataList::rewardList[index];
    const char* file = reward.item_type == kItemTypeMap ? kMapPanel : kNormalPanel;
    m_panel = dynamic_cast<CCBScenePartsMedalConfirm*>(CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(file));
    if (!m_panel) {
        return;
    }
    const float height = CCDirector::sharedDirector()->getWinSize().height;
    m_panel->setPosition(CCPoint(0.f, static_cast<float>(panelY(height, reward.item_type))));
    m_panel->setVisible(true);
    m_panel->setDelegate(this);
    m_panel->setRewardData(reward);
    addChild(m_panel);
    if (_ccbHaveCntNode) {
        _ccbHaveCntNode->setZOrder(m_panel->getZOrder() + 1);
    }
    m_panel->sceneIn();
}

void CCBSceneShopMedalExchangeConfirm::pressedItemButtonYes(CCObject*, unsigned int)
{
    if (m_leaving) {
        return;
    }
    playSE("se_00001");
    setSceneOut("CCBSceneShopMedalExchangeComplete.ccbi");
}

void CCBSceneShopMedalExchangeConfirm::pressedItemButtonNo(CCObject*, unsigned int)
{
    pressedBack(nullptr, CCControlEventTouchUpInside);
}

void CCBSceneShopMedalExchangeConfirm::pressedDialogButtonName(const std::string& name)
{
    if (name == "http_errdig_ok") {
        playSE("se_00001");
        setSceneOut("CCBSceneShop.ccbi");
    }
    CCBSceneLayer::pressedDialogButtonName(name);
}

void CCBSceneShopMedalExchangeConfirm::setSceneOut(const char* file)
{
    if (m_leaving || !file) {
        return;
    }
    setTouchEnabled(false);
    m_nextSceneName = file;
    const char* timeline = shopflow::medalOutTimeline(file);
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
    m_leaving = true;
    if (m_panel) {
        m_panel->sceneOut();
    }
    runTimeline(timeline);
}

void CCBSceneShopMedalExchangeConfirm::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneLayer::completedAnimationSequenceNamed(name);
    shopflow::medalTimelineEnded(name ? name : "", m_nextSceneName, _ccbFooter);
}

void CCBSceneShopMedalExchangeConfirm::pressedCaptionBack(CCObject* sender)
{
    pressedBack(sender, CCControlEventTouchUpInside);
}

void CCBSceneShopMedalExchangeConfirm::pressedBack(CCObject*, CCControlEvent)
{
    if (m_leaving) {
        return;
    }
    playSE("se_00003");
    setSceneOut(kListScene);
}

void CCBSceneShopMedalExchangeConfirm::keyBackClicked() { pressedBack(nullptr, CCControlEventTouchUpInside); }

void CCBSceneShopMedalExchangeConfirm::pressedFooterMenu(CCObject* target)
{
    if (!target || m_leaving) {
        return;
    }
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    // The footer posts the file name as a plain character string.
    setSceneOut(reinterpret_cast<const char*>(target));
}
