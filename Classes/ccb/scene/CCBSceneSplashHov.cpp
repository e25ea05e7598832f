#include "ccb/scene/CCBSceneSplashHov.h"

#include "engine/textures/CCTextureCache.h"

using namespace engine;

void CCBSceneSplashHov::onEnter()
{
    CCBSceneSplashBase::onEnter();
    CCTextureCache::sharedTextureCache()->addImageAsync("images/layout/CRIWARE_logo.png", this,
                                                        callfuncO_selector(CCBSceneSplashHov::onLogoLoaded));
}

CCScene* CCBSceneSplashHov::nextScene() { return createSplash("CCBSceneSplashCriWire.ccbi"); }

float CCBSceneSplashHov::fadeSeconds() const { return 0.4f; }
