#pragma once
// Small quest scene parts: quest clear.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBScenePartsQuestClear : public engine::CCLayer {
public:
    CCBScenePartsQuestClear() = default;
    ~CCBScenePartsQuestClear() override = default;
    CREATE_FUNC(CCBScenePartsQuestClear);
};

CCB_DECLARE_LOADER(CCBScenePartsQuestClearLoader, CCBScenePartsQuestClear, engine::CCLayerLoader);
