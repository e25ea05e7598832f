#pragma once
// PvP campaign information: pvp campaign info.

#include "ccb/scene/CCBSceneLayer.h"

class CCBScenePvpCampaignInfo : public CCBSceneLayer {
public:
    CCBScenePvpCampaignInfo() = default;
    ~CCBScenePvpCampaignInfo() override = default;
    CREATE_FUNC(CCBScenePvpCampaignInfo);
};

CCB_DECLARE_LOADER(CCBScenePvpCampaignInfoLoader, CCBScenePvpCampaignInfo, engine::CCLayerLoader);
