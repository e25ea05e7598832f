#pragma once
// PvP effect part: pvp effect kami; its look lives in its scene file.

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/PvpEffectPart.h"
#include "engine/ccb/CCLayerLoader.h"

class CCBScenePartsPvpEffectKami : public PvpEffectPart {
public:
    CCBScenePartsPvpEffectKami() = default;
    ~CCBScenePartsPvpEffectKami() override = default;
    CREATE_FUNC(CCBScenePartsPvpEffectKami);
};

CCB_DECLARE_LOADER(CCBScenePartsPvpEffectKamiLoader, CCBScenePartsPvpEffectKami, engine::CCLayerLoader);
