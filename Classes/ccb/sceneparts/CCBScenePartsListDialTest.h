#pragma once
// Debug lists: list dial test.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBScenePartsListDialTest : public engine::CCLayer {
public:
    CCBScenePartsListDialTest() = default;
    ~CCBScenePartsListDialTest() override = default;
    CREATE_FUNC(CCBScenePartsListDialTest);
};

CCB_DECLARE_LOADER(CCBScenePartsListDialTestLoader, CCBScenePartsListDialTest, engine::CCLayerLoader);
