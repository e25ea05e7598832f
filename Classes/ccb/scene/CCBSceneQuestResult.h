#pragma once
// Quest result.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneQuestResult : public CCBSceneLayer {
public:
    CCBSceneQuestResult() = default;
    ~CCBSceneQuestResult() override = default;
    CREATE_FUNC(CCBSceneQuestResult);

    inline static int nAlwaysShowTipsStageMax = 0;  // the reply's "always_show_tips_stage_max"
};

CCB_DECLARE_LOADER(CCBSceneQuestResultLoader, CCBSceneQuestResult, engine::CCLayerLoader);
