#pragma once
// Endless battle detail: pvp endless detail menu.

#include "ccb/scene/CCBSceneLayer.h"

class CCBScenePvpEndlessDetailMenu : public CCBSceneLayer {
public:
    CCBScenePvpEndlessDetailMenu() = default;
    ~CCBScenePvpEndlessDetailMenu() override = default;
    CREATE_FUNC(CCBScenePvpEndlessDetailMenu);
};

CCB_DECLARE_LOADER(CCBScenePvpEndlessDetailMenuLoader, CCBScenePvpEndlessDetailMenu, engine::CCLayerLoader);
