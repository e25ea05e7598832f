#pragma once
// League help.

#include "ccb/scene/CCBSceneLayer.h"

class CCBScenePvpLeagueHelp : public CCBSceneLayer {
public:
    CCBScenePvpLeagueHelp() = default;
    ~CCBScenePvpLeagueHelp() override = default;
    CREATE_FUNC(CCBScenePvpLeagueHelp);
};

CCB_DECLARE_LOADER(CCBScenePvpLeagueHelpLoader, CCBScenePvpLeagueHelp, engine::CCLayerLoader);
