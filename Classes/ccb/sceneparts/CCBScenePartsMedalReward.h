#pragma once
// Medal reward list and row: medal reward.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsMedalReward : public engine::CCNode {
public:
    CCBScenePartsMedalReward() = default;
    ~CCBScenePartsMedalReward() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsMedalReward)
};

CCB_DECLARE_LOADER(CCBScenePartsMedalRewardLoader, CCBScenePartsMedalReward, engine::CCNodeLoader);
