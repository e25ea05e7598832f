#pragma once
// PvP effect parts: pvp effect lose.

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/CCBScenePartsPvpEffect.h"
#include "engine/ccb/CCLayerLoader.h"

class CCBScenePartsPvpEffectLose : public CCBScenePartsPvpEffect {
public:
    CCBScenePartsPvpEffectLose() = default;
    ~CCBScenePartsPvpEffectLose() override = default;
    CREATE_FUNC(CCBScenePartsPvpEffectLose);
};

CCB_DECLARE_LOADER(CCBScenePartsPvpEffectLoseLoader, CCBScenePartsPvpEffectLose, engine::CCLayerLoader);
