#pragma once
// Versus intro.

#include "ccb/scene/CCBSceneLayer.h"

class CCBScenePvpBattleStart : public CCBSceneLayer {
public:
    CCBScenePvpBattleStart() = default;
    ~CCBScenePvpBattleStart() override = default;
    CREATE_FUNC(CCBScenePvpBattleStart);
};

CCB_DECLARE_LOADER(CCBScenePvpBattleStartLoader, CCBScenePvpBattleStart, engine::CCLayerLoader);
