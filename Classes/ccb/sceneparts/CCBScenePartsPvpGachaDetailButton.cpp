#include "ccb/sceneparts/CCBScenePartsPvpGachaDetailButton.h"

#include "ccb/scenebase/SceneServices.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"

using namespace engine;

namespace {

const ccColor3B kSelected{255, 255, 0};
const ccColor3B kUnselected{255, 255, 255};

} // namespace

CCBScenePartsPvpGachaDetailButton::~CCBScenePartsPvpGachaDetailButton() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBScenePartsPvpGachaDetailButton::boundMembers()
{
    return {
        boundMember("_ccbButtonRankUpReward", _ccbButtonRankUpReward),
        boundMember("_ccbButtonGachaReward", _ccbButtonGachaReward),
        boundMember("_ccbButtonAttendReward", _ccbButtonAttendReward),
        boundMember("_ccbTextRankUpReward", _ccbTextRankUpReward),
        boundMember("_ccbTextGachaReward", _ccbTextGachaReward),
        boundMember("_ccbTextAttendReward", _ccbTextAttendReward),
    };
}

bool CCBScenePartsPvpGachaDetailButton::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                                  CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneHandler::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

SEL_CCControlHandler CCBScenePartsPvpGachaDetailButton::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                                      const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedRankUpRewardButton:",
                                        CCBScenePartsPvpGachaDetailButton::pressedRankUpRewardButton);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedAttendRewardButton:",
                                        CCBScenePartsPvpGachaDetailButton::pressedAttendRewardButton);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedGachaRewardButton:",
                                        CCBScenePartsPvpGachaDetailButton::pressedGachaRewardButton);
    return CCBSceneHandler::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

void CCBScenePartsPvpGachaDetailButton::onEnter()
{
    CCLayer::onEnter();
    setAnimationManager(getUserObject(), this);
    select(kGachaTab);
}

void CCBScenePartsPvpGachaDetailButton::onExit()
{
    releaseAnimationManager();
    CCLayer::onExit();
}

CCControlButton* CCBScenePartsPvpGachaDetailButton::getButton(Tab tab) const
{
    return tab == kGachaTab ? _ccbButtonGachaReward : tab == kAttendTab ? _ccbButtonAttendReward : _ccbButtonRankUpReward;
}

CCLabelBMFont* CCBScenePartsPvpGachaDetailButton::getText(Tab tab) const
{
    return tab == kGachaTab ? _ccbTextGachaReward : tab == kAttendTab ? _ccbTextAttendReward : _ccbTextRankUpReward;
}

void CCBScenePartsPvpGachaDetailButton::select(Tab selected)
{
    for (Tab tab : {kGachaTab, kAttendTab, kRankUpTab}) {
        if (CCControlButton* button = getButton(tab)) {
            button->setEnabled(tab != selected);
        }
        if (CCLabelBMFont* text = getText(tab)) {
            text->setColor(tab == selected ? kSelected : kUnselected);
        }
    }
}

void CCBScenePartsPvpGachaDetailButton::press(Tab tab, DelegateOperation operation, CCObject* sender,
                                              CCControlEvent event)
{
    SceneServices::playSE("se_00001");
    select(tab);
    if (m_delegate) {
        (m_delegate->*operation)(sender, event);
    }
}

void CCBScenePartsPvpGachaDetailButton::pressedRankUpRewardButton(CCObject* sender, CCControlEvent event)
{
    press(kRankUpTab, &CCBScenePartsPvpGachaDetailButtonDelegate::pressedRankUpRewardButton, sender, event);
}

void CCBScenePartsPvpGachaDetailButton::pressedAttendRewardButton(CCObject* sender, CCControlEvent event)
{
    press(kAttendTab, &CCBScenePartsPvpGachaDetailButtonDelegate::pressedAttendRewardButton, sender, event);
}

void CCBScenePartsPvpGachaDetailButton::pressedGachaRewardButton(CCObject* sender, CCControlEvent event)
{
    press(kGachaTab, &CCBScenePartsPvpGachaDetailButtonDelegate::pressedGachaRewardButton, sender, event);
}

void CCBScenePartsPvpGachaDetailButton::run(const char* timeline)
{
    if (getAnimationManager()) {
        getAnimationManager()->runAnimationsForSequenceNamed(timeline);
    }
}
