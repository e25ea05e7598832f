#pragma once
// Replay battle scene.

#include "ccb/scene/CCBSceneLayer.h"

class CCBScenePvpBattleRealTimeReplay : public CCBSceneLayer {
public:
    CCBScenePvpBattleRealTimeReplay() = default;
    ~CCBScenePvpBattleRealTimeReplay() override = default;
    CREATE_FUNC(CCBScenePvpBattleRealTimeReplay);
};

CCB_DECLARE_LOADER(CCBScenePvpBattleRealTimeReplayLoader, CCBScenePvpBattleRealTimeReplay, engine::CCLayerLoader);
