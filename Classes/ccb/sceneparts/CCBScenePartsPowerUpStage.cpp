#include "ccb/sceneparts/CCBScenePartsPowerUpStage.h"

using namespace engine;

SEL_MenuHandler CCBScenePartsPowerUpStage::onResolveCCBCCMenuItemSelector(CCObject* pTarget, const char* pSelectorName)
{
    return CCBSceneHandler::onResolveCCBCCMenuItemSelector(pTarget, pSelectorName);
}

SEL_CCControlHandler CCBScenePartsPowerUpStage::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                             const char* pSelectorName)
{
    return CCBSceneHandler::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

SEL_CallFuncN CCBScenePartsPowerUpStage::onResolveCCBCCCallFuncSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CALLFUNC_GLUE(this, "onPlaySE_01005", CCBScenePartsPowerUpStage::onPlaySE_01005);
    CCB_SELECTORRESOLVER_CALLFUNC_GLUE(this, "onPlaySE_01006", CCBScenePartsPowerUpStage::onPlaySE_01006);
    CCB_SELECTORRESOLVER_CALLFUNC_GLUE(this, "onPlaySE_01025", CCBScenePartsPowerUpStage::onPlaySE_01025);
    return CCBSceneHandler::onResolveCCBCCCallFuncSelector(pTarget, pSelectorName);
}

bool CCBScenePartsPowerUpStage::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                          CCNode* pNode)
{
    return CCBSceneHandler::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void CCBScenePartsPowerUpStage::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneHandler::completedAnimationSequenceNamed(name);
    if (m_delegate) {
        m_delegate->completedAnimationSequenceNamed(name);
    }
}

void CCBScenePartsPowerUpStage::onEnter()
{
    CCLayer::onEnter();
    setAnimationManager(getUserObject(), this);
}

void CCBScenePartsPowerUpStage::onExit()
{
    releaseAnimationManager();
    CCLayer::onExit();
}
