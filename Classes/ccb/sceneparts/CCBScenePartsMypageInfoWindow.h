#pragma once
// My-page info window.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBScenePartsMypageInfoWindow : public engine::CCLayer {
public:
    CCBScenePartsMypageInfoWindow() = default;
    ~CCBScenePartsMypageInfoWindow() override = default;
    CREATE_FUNC(CCBScenePartsMypageInfoWindow);
};

CCB_DECLARE_LOADER(CCBScenePartsMypageInfoWindowLoader, CCBScenePartsMypageInfoWindow, engine::CCLayerLoader);
