#pragma once
// Endless battle condition: pvp endless battle condition.

#include "ccb/scene/CCBSceneLayer.h"

class CCBScenePvpEndlessBattleCondition : public CCBSceneLayer {
public:
    CCBScenePvpEndlessBattleCondition() = default;
    ~CCBScenePvpEndlessBattleCondition() override = default;
    CREATE_FUNC(CCBScenePvpEndlessBattleCondition);
};

CCB_DECLARE_LOADER(CCBScenePvpEndlessBattleConditionLoader, CCBScenePvpEndlessBattleCondition, engine::CCLayerLoader);
