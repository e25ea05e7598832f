#include "ccb/scene/CCBSceneSplashCriWire.h"

#include "engine/core/CCScene.h"

using namespace engine;

CCScene* CCBSceneSplashCriWire::scene = nullptr;

void CCBSceneSplashCriWire::onEnter() { CCBSceneSplashBase::onEnter(); }

CCScene* CCBSceneSplashCriWire::nextScene()
{
    // The director holds the notice page from here on.
    CCScene* notice = scene;
    scene = nullptr;
    if (notice) {
        notice->autorelease();
    }
    return notice;
}

float CCBSceneSplashCriWire::fadeSeconds() const { return 0.5f; }
