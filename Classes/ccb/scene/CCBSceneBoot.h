#pragma once
// Boot scene and the boot post data.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneBoot : public CCBSceneLayer {
public:
    CCBSceneBoot() = default;
    ~CCBSceneBoot() override = default;
    CREATE_FUNC(CCBSceneBoot);
};

CCB_DECLARE_LOADER(CCBSceneBootLoader, CCBSceneBoot, engine::CCLayerLoader);
