#include "ccb/sceneparts/CCBScenePartsIconMedalLimited.h"

const char* const CCBScenePartsIconMedalLimited::kFile = "interface/sceneparts/CCBScenePartsIconMedalLimited.ccbi";

void CCBScenePartsIconMedalLimited::onEnter()
{
    engine::CCNode::onEnter();
    setAnimationManager(getUserObject(), this);
}

void CCBScenePartsIconMedalLimited::onExit()
{
    releaseAnimationManager();
    engine::CCNode::onExit();
}
