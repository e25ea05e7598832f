#pragma once
// Draw staging scenes: gacha rare stage.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneGachaRareStage : public CCBSceneLayer {
public:
    CCBSceneGachaRareStage() = default;
    ~CCBSceneGachaRareStage() override = default;
    CREATE_FUNC(CCBSceneGachaRareStage);
};

CCB_DECLARE_LOADER(CCBSceneGachaRareStageLoader, CCBSceneGachaRareStage, engine::CCLayerLoader);
