#pragma once
// League info panels: pvp ranking result.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBScenePartsPvpRankingResult : public engine::CCLayer {
public:
    CCBScenePartsPvpRankingResult() = default;
    ~CCBScenePartsPvpRankingResult() override = default;
    CREATE_FUNC(CCBScenePartsPvpRankingResult);
};

CCB_DECLARE_LOADER(CCBScenePartsPvpRankingResultLoader, CCBScenePartsPvpRankingResult, engine::CCLayerLoader);
