#include "ccb/sceneparts/CCBScenePartsPopSupport.h"

#include "ccb/scenebase/CCBSceneLayer.h"

using namespace engine;

CCBScenePartsPopSupport::~CCBScenePartsPopSupport()
{
    m_delegate = nullptr;
    releaseBoundMembers(boundMembers());
}

BoundMembers CCBScenePartsPopSupport::boundMembers()
{
    return {
        boundMember("_ccbCheck1", _ccbCheck1),
        boundMember("_ccbCheck2", _ccbCheck2),
        boundMember("_ccbCheck3", _ccbCheck3),
        boundMember("_ccbCheck4", _ccbCheck4),
    };
}

bool CCBScenePartsPopSupport::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                        CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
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
