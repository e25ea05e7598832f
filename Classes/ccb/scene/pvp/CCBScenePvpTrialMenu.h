#pragma once
// PvP top menu.

#include "ccb/scene/CCBSceneLayer.h"

class CCBScenePvpTrialMenu : public CCBSceneLayer {
public:
    CCBScenePvpTrialMenu() = default;
    ~CCBScenePvpTrialMenu() override = default;
    CREATE_FUNC(CCBScenePvpTrialMenu);
};

CCB_DECLARE_LOADER(CCBScenePvpTrialMenuLoader, CCBScenePvpTrialMenu, engine::CCLayerLoader);
