#pragma once
// Notice page before the title.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBSceneAttention : public engine::CCLayer {
public:
    CCBSceneAttention() = default;
    ~CCBSceneAttention() override = default;
    CREATE_FUNC(CCBSceneAttention);
};

CCB_DECLARE_LOADER(CCBSceneAttentionLoader, CCBSceneAttention, engine::CCLayerLoader);
