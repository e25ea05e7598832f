#pragma once
// PvP reward scene.

#include "ccb/scene/CCBSceneLayer.h"

class CCBScenePvpCampainReward : public CCBSceneLayer {
public:
    CCBScenePvpCampainReward() = default;
    ~CCBScenePvpCampainReward() override = default;
    CREATE_FUNC(CCBScenePvpCampainReward);
};

CCB_DECLARE_LOADER(CCBScenePvpCampainRewardLoader, CCBScenePvpCampainReward, engine::CCLayerLoader);
