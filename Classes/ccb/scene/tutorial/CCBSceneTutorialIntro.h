#pragma once
// Story intro.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneTutorialIntro : public CCBSceneLayer {
public:
    CCBSceneTutorialIntro() = default;
    ~CCBSceneTutorialIntro() override = default;
    CREATE_FUNC(CCBSceneTutorialIntro);
};

CCB_DECLARE_LOADER(CCBSceneTutorialIntroLoader, CCBSceneTutorialIntro, engine::CCLayerLoader);
