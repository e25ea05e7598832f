#pragma once
// Free match condition: pvp free match condition.

#include "ccb/scene/CCBSceneLayer.h"

class CCBScenePvpFreeMatchCondition : public CCBSceneLayer {
public:
    CCBScenePvpFreeMatchCondition() = default;
    ~CCBScenePvpFreeMatchCondition() override = default;
    CREATE_FUNC(CCBScenePvpFreeMatchCondition);
};

CCB_DECLARE_LOADER(CCBScenePvpFreeMatchConditionLoader, CCBScenePvpFreeMatchCondition, engine::CCLayerLoader);
