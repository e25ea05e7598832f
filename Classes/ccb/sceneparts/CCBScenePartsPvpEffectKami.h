#pragma once
// PvP effect parts: pvp effect kami.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBScenePartsPvpEffectKami : public engine::CCLayer {
public:
    CCBScenePartsPvpEffectKami() = default;
    ~CCBScenePartsPvpEffectKami() override = default;
    CREATE_FUNC(CCBScenePartsPvpEffectKami);
};

CCB_DECLARE_LOADER(CCBScenePartsPvpEffectKamiLoader, CCBScenePartsPvpEffectKami, engine::CCLayerLoader);
