#pragma once
// Small panels: stamp overview.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsStampOverview : public engine::CCNode {
public:
    CCBScenePartsStampOverview() = default;
    ~CCBScenePartsStampOverview() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsStampOverview)
};

CCB_DECLARE_LOADER(CCBScenePartsStampOverviewLoader, CCBScenePartsStampOverview, engine::CCNodeLoader);
