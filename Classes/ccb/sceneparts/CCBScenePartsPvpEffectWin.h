#pragma once
// PvP effect parts: pvp effect win.

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/CCBScenePartsPvpEffect.h"
#include "engine/ccb/CCLayerLoader.h"

class CCBScenePartsPvpEffectWin : public CCBScenePartsPvpEffect {
public:
    CCBScenePartsPvpEffectWin() = default;
    ~CCBScenePartsPvpEffectWin() override = default;
    CREATE_FUNC(CCBScenePartsPvpEffectWin);
};

CCB_DECLARE_LOADER(CCBScenePartsPvpEffectWinLoader, CCBScenePartsPvpEffectWin, engine::CCLayerLoader);
