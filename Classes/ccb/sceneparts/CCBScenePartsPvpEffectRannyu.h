#pragma once
// PvP effect parts: pvp effect rannyu.

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/CCBScenePartsPvpEffect.h"
#include "engine/ccb/CCLayerLoader.h"

class CCBScenePartsPvpEffectRannyu : public CCBScenePartsPvpEffect {
public:
    CCBScenePartsPvpEffectRannyu() = default;
    ~CCBScenePartsPvpEffectRannyu() override = default;
    CREATE_FUNC(CCBScenePartsPvpEffectRannyu);
};

CCB_DECLARE_LOADER(CCBScenePartsPvpEffectRannyuLoader, CCBScenePartsPvpEffectRannyu, engine::CCLayerLoader);
