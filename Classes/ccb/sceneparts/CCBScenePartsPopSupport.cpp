#include "ccb/sceneparts/CCBScenePartsPopSupport.h"

#include "ccb/scene/CCBSceneLayer.h"

using namespace engine;

CCBScenePartsPopSupport::~CCBScenePartsPopSupport()
{
    m_delegate = nullptr;
}

SEL_CCControlHandler CCBScenePartsPopSupport::onResolveCCBCCControlSelector(CCObject* pTarget, const char* pSelectorName)
{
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
