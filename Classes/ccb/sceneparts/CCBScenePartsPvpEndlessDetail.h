#pragma once
// Endless battle detail: pvp endless detail.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBScenePartsPvpEndlessDetail : public engine::CCLayer {
public:
    CCBScenePartsPvpEndlessDetail() = default;
    ~CCBScenePartsPvpEndlessDetail() override = default;
    CREATE_FUNC(CCBScenePartsPvpEndlessDetail);
};

CCB_DECLARE_LOADER(CCBScenePartsPvpEndlessDetailLoader, CCBScenePartsPvpEndlessDetail, engine::CCLayerLoader);
