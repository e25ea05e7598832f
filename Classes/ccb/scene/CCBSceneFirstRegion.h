#pragma once
// First-launch name and region scenes: first region.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneFirstRegion : public CCBSceneLayer {
public:
    CCBSceneFirstRegion() = default;
    ~CCBSceneFirstRegion() override = default;
    CREATE_FUNC(CCBSceneFirstRegion);
};

CCB_DECLARE_LOADER(CCBSceneFirstRegionLoader, CCBSceneFirstRegion, engine::CCLayerLoader);
