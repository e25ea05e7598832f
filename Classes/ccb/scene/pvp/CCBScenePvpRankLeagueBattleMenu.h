#pragma once
// Rank league battle menu.

#include "ccb/scene/CCBSceneLayer.h"

class CCBScenePvpRankLeagueBattleMenu : public CCBSceneLayer {
public:
    CCBScenePvpRankLeagueBattleMenu() = default;
    ~CCBScenePvpRankLeagueBattleMenu() override = default;
    CREATE_FUNC(CCBScenePvpRankLeagueBattleMenu);
};

CCB_DECLARE_LOADER(CCBScenePvpRankLeagueBattleMenuLoader, CCBScenePvpRankLeagueBattleMenu, engine::CCLayerLoader);
