#pragma once
// Prize box draw stage.

#include "ccb/scene/CCBSceneLayer.h"

class CCBScenePvpGachaStage : public CCBSceneLayer {
public:
    CCBScenePvpGachaStage() = default;
    ~CCBScenePvpGachaStage() override = default;
    CREATE_FUNC(CCBScenePvpGachaStage);
};

CCB_DECLARE_LOADER(CCBScenePvpGachaStageLoader, CCBScenePvpGachaStage, engine::CCLayerLoader);
