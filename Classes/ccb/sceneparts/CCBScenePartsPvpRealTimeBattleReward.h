#pragma once
// The battle reward campaign's progress in the real-time battle menus,
// "interface/sceneparts/CCBScenePartsPvpRealTimeBattleReward.ccbi".

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/PvpRealTimeRewardPart.h"
#include "engine/ccb/CCLayerLoader.h"

class CCBScenePartsPvpRealTimeBattleReward : public PvpRealTimeRewardPart {
public:
    static constexpr const char* kFile = "interface/sceneparts/CCBScenePartsPvpRealTimeBattleReward.ccbi";

    CCBScenePartsPvpRealTimeBattleReward();
    ~CCBScenePartsPvpRealTimeBattleReward() override = default;
    CREATE_FUNC(CCBScenePartsPvpRealTimeBattleReward);
};

CCB_DECLARE_LOADER(CCBScenePartsPvpRealTimeBattleRewardLoader, CCBScenePartsPvpRealTimeBattleReward, engine::CCLayerLoader);
