#pragma once
// League top menu.

#include "ccb/scene/CCBSceneLayer.h"

class CCBScenePvpDailyBattleMenu : public CCBSceneLayer {
public:
    CCBScenePvpDailyBattleMenu() = default;
    ~CCBScenePvpDailyBattleMenu() override = default;
    CREATE_FUNC(CCBScenePvpDailyBattleMenu);
};

CCB_DECLARE_LOADER(CCBScenePvpDailyBattleMenuLoader, CCBScenePvpDailyBattleMenu, engine::CCLayerLoader);
