#pragma once
// The first-meeting reward campaign's progress in the real-time battle menus,
// "interface/sceneparts/CCBScenePartsPvpRealTimeFirstBattleReward.ccbi".

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/PvpRealTimeRewardPart.h"
#include "engine/ccb/CCLayerLoader.h"

class CCBScenePartsPvpRealTimeFirstBattleReward : public PvpRealTimeRewardPart {
public:
    static constexpr const char* kFile = "interface/sceneparts/CCBScenePartsPvpRealTimeFirstBattleReward.ccbi";

    CCBScenePartsPvpRealTimeFirstBattleReward();
    ~CCBScenePartsPvpRealTimeFirstBattleReward() override = default;
    CREATE_FUNC(CCBScenePartsPvpRealTimeFirstBattleReward);
};

CCB_DECLARE_LOADER(CCBScenePartsPvpRealTimeFirstBattleRewardLoader, CCBScenePartsPvpRealTimeFirstBattleReward, engine::CCLayerLoader);
