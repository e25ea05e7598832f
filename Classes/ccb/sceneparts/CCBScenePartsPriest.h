#pragma once
// Priest revival window.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBScenePartsPriest : public engine::CCLayer {
public:
    CCBScenePartsPriest() = default;
    ~CCBScenePartsPriest() override = default;
    CREATE_FUNC(CCBScenePartsPriest);
};

CCB_DECLARE_LOADER(CCBScenePartsPriestLoader, CCBScenePartsPriest, engine::CCLayerLoader);
