#pragma once
// Real-time reward panels: pvp real time first battle reward.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBScenePartsPvpRealTimeFirstBattleReward : public engine::CCLayer {
public:
    CCBScenePartsPvpRealTimeFirstBattleReward() = default;
    ~CCBScenePartsPvpRealTimeFirstBattleReward() override = default;
    CREATE_FUNC(CCBScenePartsPvpRealTimeFirstBattleReward);
};

CCB_DECLARE_LOADER(CCBScenePartsPvpRealTimeFirstBattleRewardLoader, CCBScenePartsPvpRealTimeFirstBattleReward, engine::CCLayerLoader);
