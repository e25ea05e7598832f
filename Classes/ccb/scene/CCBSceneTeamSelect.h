#pragma once
// Team editing: team select.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneTeamSelect : public CCBSceneLayer {
public:
    CCBSceneTeamSelect() = default;
    ~CCBSceneTeamSelect() override = default;
    CREATE_FUNC(CCBSceneTeamSelect);
};

CCB_DECLARE_LOADER(CCBSceneTeamSelectLoader, CCBSceneTeamSelect, engine::CCLayerLoader);
