#pragma once
// Expedition result.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneSendMonsterResult : public CCBSceneLayer {
public:
    CCBSceneSendMonsterResult() = default;
    ~CCBSceneSendMonsterResult() override = default;
    CREATE_FUNC(CCBSceneSendMonsterResult);
};

CCB_DECLARE_LOADER(CCBSceneSendMonsterResultLoader, CCBSceneSendMonsterResult, engine::CCLayerLoader);
