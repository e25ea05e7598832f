#pragma once
// PvP effect parts: pvp effect rannyu.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBScenePartsPvpEffectRannyu : public engine::CCLayer {
public:
    CCBScenePartsPvpEffectRannyu() = default;
    ~CCBScenePartsPvpEffectRannyu() override = default;
    CREATE_FUNC(CCBScenePartsPvpEffectRannyu);
};

CCB_DECLARE_LOADER(CCBScenePartsPvpEffectRannyuLoader, CCBScenePartsPvpEffectRannyu, engine::CCLayerLoader);
