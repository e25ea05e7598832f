#pragma once
// PvP effect part: pvp effect lose; its look lives in its scene file.

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/PvpEffectPart.h"
#include "engine/ccb/CCLayerLoader.h"

class CCBScenePartsPvpEffectLose : public PvpEffectPart {
public:
    CCBScenePartsPvpEffectLose() = default;
    ~CCBScenePartsPvpEffectLose() override = default;
    CREATE_FUNC(CCBScenePartsPvpEffectLose);
};

CCB_DECLARE_LOADER(CCBScenePartsPvpEffectLoseLoader, CCBScenePartsPvpEffectLose, engine::CCLayerLoader);
