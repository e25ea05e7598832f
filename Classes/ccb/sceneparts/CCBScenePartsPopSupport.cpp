#include "ccb/sceneparts/CCBScenePartsPopSupport.h"

#include "ccb/scenebase/CCBSceneLayer.h"

using namespace engine;

CCBScenePartsPopSupport::~CCBScenePartsPopSupport()
{
    m_delegate = nullptr;
    CC_SAFE_RELEASE(_ccbCheck1);
    CC_SAFE_RELEASE(_ccbCheck2);
    CC_SAFE_RELEASE(_ccbCheck3);
    CC_SAFE_RELEASE(_ccbCheck4);
}

bool CCBScenePartsPopSupport::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                        CCNode* pNode)
{
    CCB_SCENE_MEMBER_GLUE(this, "_ccbCheck1", CCControl, _ccbCheck1);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbCheck2", CCControl, _ccbCheck2);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbCheck3", CCControl, _ccbCheck3);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbCheck4", CCControl, _ccbCheck4);
    return CCBSceneHandler::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

SEL_CCControlHandler CCBScenePartsPopSupport::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedGameId:", CCBScenePartsPopSupport::pressedGameId);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedOSVersion:", CCBScenePartsPopSupport::pressedOSVersion);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedAppVersion:", CCBScenePartsPopSupport::pressedAppVersion);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedHardWare:", CCBScenePartsPopSupport::pressedHardWare);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedOk:", CCBScenePartsPopSupport::pressedOk);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedCancel:", CCBScenePartsPopSupport::pressedCancel);
    return CCBSceneHandler::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

void CCBScenePartsPopSupport::onEnter()
{
    CCNode::onEnter();
    setAnimationManager(getUserObject(), this);
}

void CCBScenePartsPopSupport::onExit()
{
    releaseAnimationManager();
    CCNode::onExit();
}

void CCBScenePartsPopSupport::pressedOk(CCObject* sender, CCControlEvent event)
{
    if (m_delegate) {
        m_delegate->pressedOk(sender, event);
    }
}

void CCBScenePartsPopSupport::pressedCancel(CCObject* sender, CCControlEvent event)
{
    if (m_delegate) {
        m_delegate->pressedCancel(sender, event);
    }
}

void CCBScenePartsPopSupport::toggle(CCControl* mark)
{
    if (mark) {
        mark->setVisible(!mark->isVisible());
    }
}

void CCBScenePartsPopSupport::pressedGameId(CCObject*, CCControlEvent) { toggle(_ccbCheck1); }
void CCBScenePartsPopSupport::pressedOSVersion(CCObject*, CCControlEvent) { toggle(_ccbCheck2); }
void CCBScenePartsPopSupport::pressedAppVersion(CCObject*, CCControlEvent) { toggle(_ccbCheck3); }
void CCBScenePartsPopSupport::pressedHardWare(CCObject*, CCControlEvent) { toggle(_ccbCheck4); }

void CCBScenePartsPopSupport::clear()
{
    for (CCControl* mark : {_ccbCheck1, _ccbCheck2, _ccbCheck3, _ccbCheck4}) {
        if (mark) {
            mark->setVisible(true);
        }
    }
}
