#pragma once
// Special-quest list.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneQuestExtra : public CCBSceneLayer {
public:
    CCBSceneQuestExtra() = default;
    ~CCBSceneQuestExtra() override = default;
    CREATE_FUNC(CCBSceneQuestExtra);
};

CCB_DECLARE_LOADER(CCBSceneQuestExtraLoader, CCBSceneQuestExtra, engine::CCLayerLoader);
