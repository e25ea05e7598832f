#pragma once
// PvP campaign information: list pvp campaign info.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBScenePartsListPvpCampaignInfo : public engine::CCLayer {
public:
    CCBScenePartsListPvpCampaignInfo() = default;
    ~CCBScenePartsListPvpCampaignInfo() override = default;
    CREATE_FUNC(CCBScenePartsListPvpCampaignInfo);
};

CCB_DECLARE_LOADER(CCBScenePartsListPvpCampaignInfoLoader, CCBScenePartsListPvpCampaignInfo, engine::CCLayerLoader);
