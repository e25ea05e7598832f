#pragma once
// Tutorial home page.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneTutorialMyPage : public CCBSceneLayer {
public:
    CCBSceneTutorialMyPage() = default;
    ~CCBSceneTutorialMyPage() override = default;
    CREATE_FUNC(CCBSceneTutorialMyPage);
};

CCB_DECLARE_LOADER(CCBSceneTutorialMyPageLoader, CCBSceneTutorialMyPage, engine::CCLayerLoader);
