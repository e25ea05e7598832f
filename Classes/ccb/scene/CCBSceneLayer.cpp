#include "ccb/scene/CCBSceneLayer.h"

CCBSceneLayer::CCBSceneLayer() = default;

CCBSceneLayer::~CCBSceneLayer() = default;

engine::SEL_MenuHandler CCBSceneLayer::onResolveCCBCCMenuItemSelector(engine::CCObject* pTarget,
                                                                      const char* pSelectorName)
{
    (void)pTarget;
    (void)pSelectorName;
    return nullptr;
}

engine::SEL_CCControlHandler CCBSceneLayer::onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                                          const char* pSelectorName)
{
    (void)pTarget;
    (void)pSelectorName;
    return nullptr;
}

bool CCBSceneLayer::onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                              engine::CCNode* pNode)
{
    (void)pTarget;
    (void)pMemberVariableName;
    (void)pNode;
    return false;
}

void CCBSceneLayer::completedAnimationSequenceNamed(const char* name) { (void)name; }

void CCBSceneLayer::onApplicationPause() {}

void CCBSceneLayer::onApplicationResume() {}
