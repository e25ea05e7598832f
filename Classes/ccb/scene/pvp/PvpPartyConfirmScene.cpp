#include "ccb/scene/pvp/PvpPartyConfirmScene.h"

#include "ccb/dialog/DialogSlot.h"
#include "ccb/scene/pvp/PvpPartyPager.h"
#include "ccb/sceneparts/CCBScenePartsCaption.h"
#include "ccb/sceneparts/CCBScenePartsFooter.h"
#include "engine/engine.h"
#include "engine/extensions/CCControlButton.h"

using namespace engine;

namespace {

constexpr int kNextTouchPriority = -130;
constexpr float kConfirmRaise = 10.f;
constexpr int kLastTutorialStep = 99;

} // namespace

PvpPartyConfirmScene::~PvpPartyConfirmScene() { releaseBoundMembers(boundMembers()); }

BoundMembers PvpPartyConfirmScene::boundMembers() { return {boundMember("_buttonNext", _buttonNext)}; }

bool PvpPartyConfirmScene::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    if (PvpPartyPagesScene::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode)) {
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

void PvpPartyConfirmScene::placeSinglePanel() { pvpparty::placeSinglePanel(_ccbNodePanel, m_parties, m_slot, this); }

void PvpPartyConfirmScene::setNextEnabled(bool enabled)
{
    if (_buttonNext) {
        _buttonNext->setEnabled(enabled);
    }
}

DialogObj* PvpPartyConfirmScene::openDialogIn(DialogObj*& slot)
{
    if (dialog_slot::isOpen(slot)) {
        setTouchEnabled(false);
        setNextEnabled(false);
        return nullptr;
    }
    return newBaseDialog(slot);
}

void PvpPartyConfirmScene::finishEntry()
{
    raiseBackdrop();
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

void PvpPartyConfirmScene::leaveWithChosenPage(const char* file)
{
    setKeypadEnabled(false);
    m_nextSceneName = file ? file : "";
    if (CCScrollLayer* pager = getScrollLayer()) {
        m_slot = static_cast<int>(pager->getCurrentScreen());
        _ccbPanels->removeChildByTag(pvpparty::kPanelTag, true);
        placeSinglePanel();
    }
    runPagesOut();
}
