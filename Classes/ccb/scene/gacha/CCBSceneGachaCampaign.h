#pragma once
// Campaign draw.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneGachaCampaign : public CCBSceneLayer {
public:
    CCBSceneGachaCampaign() = default;
    ~CCBSceneGachaCampaign() override = default;
    CREATE_FUNC(CCBSceneGachaCampaign);
};

CCB_DECLARE_LOADER(CCBSceneGachaCampaignLoader, CCBSceneGachaCampaign, engine::CCLayerLoader);
