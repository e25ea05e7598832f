#pragma once
// Battle command window.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBScenePartsCommonWindow : public engine::CCLayer {
public:
    CCBScenePartsCommonWindow() = default;
    ~CCBScenePartsCommonWindow() override = default;
    CREATE_FUNC(CCBScenePartsCommonWindow);
};

CCB_DECLARE_LOADER(CCBScenePartsCommonWindowLoader, CCBScenePartsCommonWindow, engine::CCLayerLoader);
