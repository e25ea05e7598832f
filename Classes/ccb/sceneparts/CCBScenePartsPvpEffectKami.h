#pragma once
// PvP effect parts: pvp effect kami.

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/CCBScenePartsPvpEffect.h"
#include "engine/ccb/CCLayerLoader.h"

class CCBScenePartsPvpEffectKami : public CCBScenePartsPvpEffect {
public:
    CCBScenePartsPvpEffectKami() = default;
    ~CCBScenePartsPvpEffectKami() override = default;
    CREATE_FUNC(CCBScenePartsPvpEffectKami);
};

CCB_DECLARE_LOADER(CCBScenePartsPvpEffectKamiLoader, CCBScenePartsPvpEffectKami, engine::CCLayerLoader);
