#pragma once
// Medal reward list and row: list medal reward.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBScenePartsListMedalReward : public engine::CCLayer {
public:
    CCBScenePartsListMedalReward() = default;
    ~CCBScenePartsListMedalReward() override = default;
    CREATE_FUNC(CCBScenePartsListMedalReward);
};

CCB_DECLARE_LOADER(CCBScenePartsListMedalRewardLoader, CCBScenePartsListMedalReward, engine::CCLayerLoader);
