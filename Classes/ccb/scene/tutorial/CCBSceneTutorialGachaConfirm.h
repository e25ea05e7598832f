#pragma once
// Tutorial first-draw menu and confirmation: tutorial gacha confirm.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneTutorialGachaConfirm : public CCBSceneLayer {
public:
    CCBSceneTutorialGachaConfirm() = default;
    ~CCBSceneTutorialGachaConfirm() override = default;
    CREATE_FUNC(CCBSceneTutorialGachaConfirm);
};

CCB_DECLARE_LOADER(CCBSceneTutorialGachaConfirmLoader, CCBSceneTutorialGachaConfirm, engine::CCLayerLoader);
