#pragma once
// Real-time reward panels: pvp real time battle reward.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBScenePartsPvpRealTimeBattleReward : public engine::CCLayer {
public:
    CCBScenePartsPvpRealTimeBattleReward() = default;
    ~CCBScenePartsPvpRealTimeBattleReward() override = default;
    CREATE_FUNC(CCBScenePartsPvpRealTimeBattleReward);
};

CCB_DECLARE_LOADER(CCBScenePartsPvpRealTimeBattleRewardLoader, CCBScenePartsPvpRealTimeBattleReward, engine::CCLayerLoader);
