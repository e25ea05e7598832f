#include "ccb/scene/CCBSceneSplashVLTX.h"

#include "ccb/scene/CCBSceneSplashCriWire.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "engine/core/CCScene.h"

using namespace engine;

void CCBSceneSplashVLTX::onEnter()
{
    CCBSceneSplashBase::onEnter();
    // Kept alive until the last logo shows it.
    CC_SAFE_RELEASE(CCBSceneSplashCriWire::scene);
    CCBSceneManager* manager = CCBSceneManager::sharedCCBSceneManager();
    CCBSceneSplashCriWire::scene = manager->createScene(manager->getSceneFilePath("CCBSceneAttention.ccbi"), nullptr, nullptr);
    CC_SAFE_RETAIN(CCBSceneSplashCriWire::scene);
}

CCScene* CCBSceneSplashVLTX::nextScene() { return createSplash("CCBSceneSplashHov.ccbi"); }

float CCBSceneSplashVLTX::fadeSeconds() const { return 0.5f; }
