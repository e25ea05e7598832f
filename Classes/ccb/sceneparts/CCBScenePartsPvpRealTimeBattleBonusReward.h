#pragma once
// Real-time reward panels: pvp real time battle bonus reward.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBScenePartsPvpRealTimeBattleBonusReward : public engine::CCLayer {
public:
    CCBScenePartsPvpRealTimeBattleBonusReward() = default;
    ~CCBScenePartsPvpRealTimeBattleBonusReward() override = default;
    CREATE_FUNC(CCBScenePartsPvpRealTimeBattleBonusReward);
};

CCB_DECLARE_LOADER(CCBScenePartsPvpRealTimeBattleBonusRewardLoader, CCBScenePartsPvpRealTimeBattleBonusReward, engine::CCLayerLoader);
