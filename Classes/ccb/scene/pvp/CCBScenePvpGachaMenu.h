#pragma once
// Prize box menu.

#include "ccb/scene/CCBSceneLayer.h"

class CCBScenePvpGachaMenu : public CCBSceneLayer {
public:
    CCBScenePvpGachaMenu() = default;
    ~CCBScenePvpGachaMenu() override = default;
    CREATE_FUNC(CCBScenePvpGachaMenu);
};

CCB_DECLARE_LOADER(CCBScenePvpGachaMenuLoader, CCBScenePvpGachaMenu, engine::CCLayerLoader);
