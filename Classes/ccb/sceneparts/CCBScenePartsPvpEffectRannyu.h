#pragma once
// PvP effect part: pvp effect rannyu; its look lives in its scene file.

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/PvpEffectPart.h"
#include "engine/ccb/CCLayerLoader.h"

class CCBScenePartsPvpEffectRannyu : public PvpEffectPart {
public:
    CCBScenePartsPvpEffectRannyu() = default;
    ~CCBScenePartsPvpEffectRannyu() override = default;
    CREATE_FUNC(CCBScenePartsPvpEffectRannyu);
};

CCB_DECLARE_LOADER(CCBScenePartsPvpEffectRannyuLoader, CCBScenePartsPvpEffectRannyu, engine::CCLayerLoader);
