#pragma once
// Logo splash scenes: splash cri wire.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBSceneSplashCriWire : public engine::CCLayer {
public:
    CCBSceneSplashCriWire() = default;
    ~CCBSceneSplashCriWire() override = default;
    CREATE_FUNC(CCBSceneSplashCriWire);
};

CCB_DECLARE_LOADER(CCBSceneSplashCriWireLoader, CCBSceneSplashCriWire, engine::CCLayerLoader);
