#pragma once
// Logo splash scenes: splash hov.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBSceneSplashHov : public engine::CCLayer {
public:
    CCBSceneSplashHov() = default;
    ~CCBSceneSplashHov() override = default;
    CREATE_FUNC(CCBSceneSplashHov);
};

CCB_DECLARE_LOADER(CCBSceneSplashHovLoader, CCBSceneSplashHov, engine::CCLayerLoader);
