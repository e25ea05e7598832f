#pragma once
// Extra-map skip result.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneExtraMapSkipResult : public CCBSceneLayer {
public:
    CCBSceneExtraMapSkipResult() = default;
    ~CCBSceneExtraMapSkipResult() override = default;
    CREATE_FUNC(CCBSceneExtraMapSkipResult);
};

CCB_DECLARE_LOADER(CCBSceneExtraMapSkipResultLoader, CCBSceneExtraMapSkipResult, engine::CCLayerLoader);
