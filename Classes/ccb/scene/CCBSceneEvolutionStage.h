#pragma once
// Evolution staging.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneEvolutionStage : public CCBSceneLayer {
public:
    CCBSceneEvolutionStage() = default;
    ~CCBSceneEvolutionStage() override = default;
    CREATE_FUNC(CCBSceneEvolutionStage);
};

CCB_DECLARE_LOADER(CCBSceneEvolutionStageLoader, CCBSceneEvolutionStage, engine::CCLayerLoader);
