#pragma once
// Battle tactics bar and target window: pvp target list window.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBScenePartsPvpTargetListWindow : public engine::CCLayer {
public:
    CCBScenePartsPvpTargetListWindow() = default;
    ~CCBScenePartsPvpTargetListWindow() override = default;
    CREATE_FUNC(CCBScenePartsPvpTargetListWindow);
};

CCB_DECLARE_LOADER(CCBScenePartsPvpTargetListWindowLoader, CCBScenePartsPvpTargetListWindow, engine::CCLayerLoader);
