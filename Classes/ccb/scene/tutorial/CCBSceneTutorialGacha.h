#pragma once
// Tutorial first-draw menu and confirmation: tutorial gacha.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneTutorialGacha : public CCBSceneLayer {
public:
    CCBSceneTutorialGacha() = default;
    ~CCBSceneTutorialGacha() override = default;
    CREATE_FUNC(CCBSceneTutorialGacha);
};

CCB_DECLARE_LOADER(CCBSceneTutorialGachaLoader, CCBSceneTutorialGacha, engine::CCLayerLoader);
