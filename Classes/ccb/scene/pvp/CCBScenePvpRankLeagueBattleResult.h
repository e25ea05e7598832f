#pragma once
// Rank league battle result.

#include "ccb/scene/CCBSceneLayer.h"

class CCBScenePvpRankLeagueBattleResult : public CCBSceneLayer {
public:
    CCBScenePvpRankLeagueBattleResult() = default;
    ~CCBScenePvpRankLeagueBattleResult() override = default;
    CREATE_FUNC(CCBScenePvpRankLeagueBattleResult);
};

CCB_DECLARE_LOADER(CCBScenePvpRankLeagueBattleResultLoader, CCBScenePvpRankLeagueBattleResult, engine::CCLayerLoader);
