#pragma once
// Tutorial rare-draw staging and result: tutorial gacha rare result.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneTutorialGachaRareResult : public CCBSceneLayer {
public:
    CCBSceneTutorialGachaRareResult() = default;
    ~CCBSceneTutorialGachaRareResult() override = default;
    CREATE_FUNC(CCBSceneTutorialGachaRareResult);
};

CCB_DECLARE_LOADER(CCBSceneTutorialGachaRareResultLoader, CCBSceneTutorialGachaRareResult, engine::CCLayerLoader);
