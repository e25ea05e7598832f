#pragma once
// PvP effect parts: pvp effect win.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBScenePartsPvpEffectWin : public engine::CCLayer {
public:
    CCBScenePartsPvpEffectWin() = default;
    ~CCBScenePartsPvpEffectWin() override = default;
    CREATE_FUNC(CCBScenePartsPvpEffectWin);
};

CCB_DECLARE_LOADER(CCBScenePartsPvpEffectWinLoader, CCBScenePartsPvpEffectWin, engine::CCLayerLoader);
