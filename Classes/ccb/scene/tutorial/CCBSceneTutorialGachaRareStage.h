#pragma once
// Tutorial rare-draw staging and result: tutorial gacha rare stage.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneTutorialGachaRareStage : public CCBSceneLayer {
public:
    CCBSceneTutorialGachaRareStage() = default;
    ~CCBSceneTutorialGachaRareStage() override = default;
    CREATE_FUNC(CCBSceneTutorialGachaRareStage);
};

CCB_DECLARE_LOADER(CCBSceneTutorialGachaRareStageLoader, CCBSceneTutorialGachaRareStage, engine::CCLayerLoader);
