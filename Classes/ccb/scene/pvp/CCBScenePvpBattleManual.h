#pragma once
// Manual PvP battle scene.

#include "ccb/scene/CCBSceneLayer.h"

class CCBScenePvpBattleManual : public CCBSceneLayer {
public:
    CCBScenePvpBattleManual() = default;
    ~CCBScenePvpBattleManual() override = default;
    CREATE_FUNC(CCBScenePvpBattleManual);
};

CCB_DECLARE_LOADER(CCBScenePvpBattleManualLoader, CCBScenePvpBattleManual, engine::CCLayerLoader);
