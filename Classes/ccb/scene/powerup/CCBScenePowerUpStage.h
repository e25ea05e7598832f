#pragma once
// Power-up staging scene.

#include "ccb/scene/CCBSceneLayer.h"

class CCBScenePowerUpStage : public CCBSceneLayer {
public:
    CCBScenePowerUpStage() = default;
    ~CCBScenePowerUpStage() override = default;
    CREATE_FUNC(CCBScenePowerUpStage);

    // What the staging plays: the base's kind, the five materials' kinds by slot (-1 for an
    // empty slot), the reply's success kind, and a word not set.
    static int s_CompositeData[8];
};

CCB_DECLARE_LOADER(CCBScenePowerUpStageLoader, CCBScenePowerUpStage, engine::CCLayerLoader);
