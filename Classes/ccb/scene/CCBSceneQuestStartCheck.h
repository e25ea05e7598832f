#pragma once
// Area quest check.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneQuestStartCheck : public CCBSceneLayer {
public:
    CCBSceneQuestStartCheck() = default;
    ~CCBSceneQuestStartCheck() override = default;
    CREATE_FUNC(CCBSceneQuestStartCheck);
};

CCB_DECLARE_LOADER(CCBSceneQuestStartCheckLoader, CCBSceneQuestStartCheck, engine::CCLayerLoader);
