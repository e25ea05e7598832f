#pragma once
// League battle result panels: pvp rank league battle result.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBScenePartsPvpRankLeagueBattleResult : public engine::CCLayer {
public:
    CCBScenePartsPvpRankLeagueBattleResult() = default;
    ~CCBScenePartsPvpRankLeagueBattleResult() override = default;
    CREATE_FUNC(CCBScenePartsPvpRankLeagueBattleResult);
};

CCB_DECLARE_LOADER(CCBScenePartsPvpRankLeagueBattleResultLoader, CCBScenePartsPvpRankLeagueBattleResult, engine::CCLayerLoader);
