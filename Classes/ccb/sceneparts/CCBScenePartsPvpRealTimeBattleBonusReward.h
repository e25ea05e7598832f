#pragma once
// The bonus reward campaign's progress in the real-time battle menus,
// "interface/sceneparts/CCBScenePartsPvpRealTimeBattleBonusReward.ccbi".

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/PvpRealTimeRewardPart.h"
#include "engine/ccb/CCLayerLoader.h"

class CCBScenePartsPvpRealTimeBattleBonusReward : public PvpRealTimeRewardPart {
public:
    static constexpr const char* kFile = "interface/sceneparts/CCBScenePartsPvpRealTimeBattleBonusReward.ccbi";

    CCBScenePartsPvpRealTimeBattleBonusReward();
    ~CCBScenePartsPvpRealTimeBattleBonusReward() override = default;
    CREATE_FUNC(CCBScenePartsPvpRealTimeBattleBonusReward);
};

CCB_DECLARE_LOADER(CCBScenePartsPvpRealTimeBattleBonusRewardLoader, CCBScenePartsPvpRealTimeBattleBonusReward, engine::CCLayerLoader);
