#pragma once
// Promotion result.

#include "ccb/scene/CCBSceneLayer.h"

class CCBScenePvpBattleResultPromoteIn : public CCBSceneLayer {
public:
    CCBScenePvpBattleResultPromoteIn() = default;
    ~CCBScenePvpBattleResultPromoteIn() override = default;
    CREATE_FUNC(CCBScenePvpBattleResultPromoteIn);
};

CCB_DECLARE_LOADER(CCBScenePvpBattleResultPromoteInLoader, CCBScenePvpBattleResultPromoteIn, engine::CCLayerLoader);
