#pragma once
// Extra-map skip.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneExtraMapSkip : public CCBSceneLayer {
public:
    CCBSceneExtraMapSkip() = default;
    ~CCBSceneExtraMapSkip() override = default;
    CREATE_FUNC(CCBSceneExtraMapSkip);
};

CCB_DECLARE_LOADER(CCBSceneExtraMapSkipLoader, CCBSceneExtraMapSkip, engine::CCLayerLoader);
