#pragma once
// Rank league battle result.

#include "ccb/scene/CCBSceneLayer.h"
#include "engine/extensions/CCControl.h"

class CCBScenePvpRankLeagueBattleResult : public CCBSceneLayer {
public:
    CCBScenePvpRankLeagueBattleResult() = default;
    ~CCBScenePvpRankLeagueBattleResult() override = default;
    CREATE_FUNC(CCBScenePvpRankLeagueBattleResult);

    // The step after the result panel's button; the panel hands its press on here.
    virtual void pressed(engine::CCObject* sender, engine::CCControlEvent event)
    {
        (void)sender;
        (void)event;
    }
};

CCB_DECLARE_LOADER(CCBScenePvpRankLeagueBattleResultLoader, CCBScenePvpRankLeagueBattleResult, engine::CCLayerLoader);
