#pragma once
// PvP effect parts: pvp effect lose.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBScenePartsPvpEffectLose : public engine::CCLayer {
public:
    CCBScenePartsPvpEffectLose() = default;
    ~CCBScenePartsPvpEffectLose() override = default;
    CREATE_FUNC(CCBScenePartsPvpEffectLose);
};

CCB_DECLARE_LOADER(CCBScenePartsPvpEffectLoseLoader, CCBScenePartsPvpEffectLose, engine::CCLayerLoader);
