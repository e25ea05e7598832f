#include "ccb/scene/pvp/PvpPartyConfirmScene.h"

#include "ccb/scene/pvp/PvpPartyPager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "ccb/sceneparts/CCBScenePartsHeader.h"
#include "engine/engine.h"
#include "engine/extensions/CCControlButton.h"

using namespace engine;

namespace {

constexpr int kNextTouchPriority = -130;
constexpr float kConfirmRaise = 10.f;
constexpr int kLastTutorialStep = 99;

} // namespace

PvpPartyConfirmScene::~PvpPartyConfirmScene()
{
    releaseBoundMembers(boundMembers());
    CC_SAFE_RELEASE(m_statusParameter);
}

namespace {

const char* const kMarkers[PvpPartyConfirmScene::kSlotCount] = {
    "_ccbSpritePageOn1", "_ccbSpritePageOn2", "_ccbSpritePageOn3", "_ccbSpritePageOn4", "_ccbSpritePageOn5"};

} // namespace

BoundMembers PvpPartyConfirmScene::boundMembers()
{
    BoundMembers table = {
        boundMember("_ccbNodePanel", _ccbNodePanel),
        boundMember("_ccbPanels", _ccbPanels),
        boundMember("_ccbLayerBlack", _ccbLayerBlack),
        boundMember("_ccbCaption", _ccbCaption),
        boundMember("_buttonNext", _buttonNext),
        boundMember("_ccb_PageRoot", _ccb_PageRoot),
        boundMember("_ccb_ConfirmRoot", _ccb_ConfirmRoot),
        boundMember("_ccbConfirmChangeMessage", _ccbConfirmChangeMessage),
    };
    addBoundMembers(table, kMarkers, _ccbSpritePageOn);
    return table;
}

bool PvpPartyConfirmScene::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    if (CCBSceneLayer::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
        return true;
    }
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

SEL_CCControlHandler PvpPartyConfirmScene::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedNext:", PvpPartyConfirmScene::pressedNext);
    return CCBSceneLayer::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

CCScrollLayer* PvpPartyConfirmScene::getScrollLayer() const { return pvpparty::pagerIn(_ccbPanels); }

CCBScenePartsPvpPartySelectPanel* PvpPartyConfirmScene::getPanel(int slot) const
{
    return pvpparty::panelAt(_ccbNodePanel, _ccbPanels, slot, m_slot);
}

CCSprite* PvpPartyConfirmScene::getPageMarker(int slot) const
{
    return pvpparty::validSlot(slot) ? _ccbSpritePageOn[slot] : nullptr;
}

void PvpPartyConfirmScene::placeSinglePanel() { pvpparty::placeSinglePanel(_ccbNodePanel, m_parties, m_slot, this); }

void PvpPartyConfirmScene::showPageMarker(int page)
{
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (_ccbSpritePageOn[slot]) {
            _ccbSpritePageOn[slot]->setVisible(slot == page);
        }
    }
}

void PvpPartyConfirmScene::setNextEnabled(bool enabled)
{
    if (_buttonNext) {
        _buttonNext->setEnabled(enabled);
    }
}

void PvpPartyConfirmScene::finishEntry()
{
    if (_ccbLayerBlack) {
        _ccbLayerBlack->setZOrder(1);
    }
    if (_ccbHeader) {
        _ccbHeader->setZOrder(3);
    }
    setTouchEnabled(false);
    if (getTutorialStep() <= kLastTutorialStep) {
        if (_ccbFooter) {
            _ccbFooter->setMenuItemEnabled(false);
        }
        if (_ccbCaption) {
            _ccbCaption->setBackEnabled(false);
            _ccbCaption->setBackButtonEnabled(false);
        }
    }
    if (CCEGLView::sharedOpenGLView()->getDesignResolutionSize().height == 480.f && _ccb_ConfirmRoot) {
        _ccb_ConfirmRoot->setPositionY(_ccb_ConfirmRoot->getPositionY() + kConfirmRaise);
    }
    if (_buttonNext) {
        _buttonNext->setTouchPriority(kNextTouchPriority);
    }
}

void PvpPartyConfirmScene::runToStatus(CCObject* parameter)
{
    CC_SAFE_RELEASE_NULL(m_statusParameter);
    m_statusParameter = parameter;
    CC_SAFE_RETAIN(m_statusParameter);
    m_nextSceneName = "CCBSceneStatus.ccbi";
    setTouchEnabled(false);
    runTimeline("SceneToStatus");
    playSE("se_00001");
}

void PvpPartyConfirmScene::leaveWithChosenPage(const char* file)
{
    setKeypadEnabled(false);
    m_nextSceneName = file ? file : "";
    if (CCScrollLayer* pager = getScrollLayer()) {
        m_slot = static_cast<int>(pager->getCurrentScreen());
        _ccbPanels->removeChildByTag(pvpparty::kPanelTag, true);
        placeSinglePanel();
    }
    if (_ccbFooter) {
        _ccbFooter->setMenuItemEnabled(false);
    }
    if (_ccbCaption) {
        _ccbCaption->sceneOut();
    }
    runTimeline(sceneOutTimeline(m_nextSceneName));
    setTouchEnabled(false);
}
