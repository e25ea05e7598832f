#pragma once
// Target list window and tactics change: target list window.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBScenePartsTargetListWindow : public engine::CCLayer {
public:
    CCBScenePartsTargetListWindow() = default;
    ~CCBScenePartsTargetListWindow() override = default;
    CREATE_FUNC(CCBScenePartsTargetListWindow);
};

CCB_DECLARE_LOADER(CCBScenePartsTargetListWindowLoader, CCBScenePartsTargetListWindow, engine::CCLayerLoader);
