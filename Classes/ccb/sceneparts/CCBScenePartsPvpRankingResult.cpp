#include "ccb/sceneparts/CCBScenePartsPvpRankingResult.h"

#include "ccb/scenebase/SceneServices.h"
#include "common/CriManager.h"

using namespace engine;

SEL_CallFuncN CCBScenePartsPvpRankingResult::onResolveCCBCCCallFuncSelector(CCObject* pTarget,
                                                                            const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CALLFUNC_GLUE(this, "se_00119.wav", CCBScenePartsPvpRankingResult::playSound);
    CCB_SELECTORRESOLVER_CALLFUNC_GLUE(this, "me_0004.wav", CCBScenePartsPvpRankingResult::playJingle);
    return CCBSceneHandler::onResolveCCBCCCallFuncSelector(pTarget, pSelectorName);
}

void CCBScenePartsPvpRankingResult::playSound(CCNode*) { SceneServices::playSE("se_00119"); }

void CCBScenePartsPvpRankingResult::playJingle(CCNode*)
{
    CriManager::sharedCriManager()->playADXME("me_0004", true, 0.2f);
}
