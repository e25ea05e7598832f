#pragma once
// Team editing: team.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneTeam : public CCBSceneLayer {
public:
    CCBSceneTeam() = default;
    ~CCBSceneTeam() override = default;
    CREATE_FUNC(CCBSceneTeam);
};

CCB_DECLARE_LOADER(CCBSceneTeamLoader, CCBSceneTeam, engine::CCLayerLoader);
