#pragma once
// PvP battle scene.

#include "ccb/scene/CCBSceneLayer.h"

class CCBScenePvpBattleRealTime : public CCBSceneLayer {
public:
    CCBScenePvpBattleRealTime() = default;
    ~CCBScenePvpBattleRealTime() override = default;
    CREATE_FUNC(CCBScenePvpBattleRealTime);
};

CCB_DECLARE_LOADER(CCBScenePvpBattleRealTimeLoader, CCBScenePvpBattleRealTime, engine::CCLayerLoader);
