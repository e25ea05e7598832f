#pragma once
// Logo splash scenes: splash VLTX.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBSceneSplashVLTX : public engine::CCLayer {
public:
    CCBSceneSplashVLTX() = default;
    ~CCBSceneSplashVLTX() override = default;
    CREATE_FUNC(CCBSceneSplashVLTX);
};

CCB_DECLARE_LOADER(CCBSceneSplashVLTXLoader, CCBSceneSplashVLTX, engine::CCLayerLoader);
