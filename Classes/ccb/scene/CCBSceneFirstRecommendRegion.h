#pragma once
// First-launch name and region scenes: first recommend region.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneFirstRecommendRegion : public CCBSceneLayer {
public:
    CCBSceneFirstRecommendRegion() = default;
    ~CCBSceneFirstRecommendRegion() override = default;
    CREATE_FUNC(CCBSceneFirstRecommendRegion);
};

CCB_DECLARE_LOADER(CCBSceneFirstRecommendRegionLoader, CCBSceneFirstRecommendRegion, engine::CCLayerLoader);
