#pragma once
// Real-time battle menu.

#include "ccb/scene/CCBSceneLayer.h"

class CCBScenePvpRealTimeBattleMenu : public CCBSceneLayer {
public:
    CCBScenePvpRealTimeBattleMenu() = default;
    ~CCBScenePvpRealTimeBattleMenu() override = default;
    CREATE_FUNC(CCBScenePvpRealTimeBattleMenu);
};

CCB_DECLARE_LOADER(CCBScenePvpRealTimeBattleMenuLoader, CCBScenePvpRealTimeBattleMenu, engine::CCLayerLoader);
