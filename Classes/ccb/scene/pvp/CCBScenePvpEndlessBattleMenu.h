#pragma once
// Endless battle menu.

#include "ccb/scene/CCBSceneLayer.h"

class CCBScenePvpEndlessBattleMenu : public CCBSceneLayer {
public:
    CCBScenePvpEndlessBattleMenu() = default;
    ~CCBScenePvpEndlessBattleMenu() override = default;
    CREATE_FUNC(CCBScenePvpEndlessBattleMenu);
};

CCB_DECLARE_LOADER(CCBScenePvpEndlessBattleMenuLoader, CCBScenePvpEndlessBattleMenu, engine::CCLayerLoader);
