#pragma once
// PvP effect part: pvp effect win; its look lives in its scene file.

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/PvpEffectPart.h"
#include "engine/ccb/CCLayerLoader.h"

class CCBScenePartsPvpEffectWin : public PvpEffectPart {
public:
    CCBScenePartsPvpEffectWin() = default;
    ~CCBScenePartsPvpEffectWin() override = default;
    CREATE_FUNC(CCBScenePartsPvpEffectWin);
};

CCB_DECLARE_LOADER(CCBScenePartsPvpEffectWinLoader, CCBScenePartsPvpEffectWin, engine::CCLayerLoader);
