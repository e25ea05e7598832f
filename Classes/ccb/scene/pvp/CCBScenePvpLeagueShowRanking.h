#pragma once
// League ranking scene.

#include "ccb/scene/CCBSceneLayer.h"

class CCBScenePvpLeagueShowRanking : public CCBSceneLayer {
public:
    CCBScenePvpLeagueShowRanking() = default;
    ~CCBScenePvpLeagueShowRanking() override = default;
    CREATE_FUNC(CCBScenePvpLeagueShowRanking);
};

CCB_DECLARE_LOADER(CCBScenePvpLeagueShowRankingLoader, CCBScenePvpLeagueShowRanking, engine::CCLayerLoader);
