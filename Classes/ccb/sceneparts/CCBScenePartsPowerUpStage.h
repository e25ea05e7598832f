#pragma once
// Power-up stage part.

#include "ccb/scene/CCBSceneLayer.h"

class CCBScenePartsPowerUpStage : public CCBSceneLayer {
public:
    CCBScenePartsPowerUpStage() = default;
    ~CCBScenePartsPowerUpStage() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsPowerUpStage)
};

CCB_DECLARE_LOADER(CCBScenePartsPowerUpStageLoader, CCBScenePartsPowerUpStage, engine::CCNodeLoader);
