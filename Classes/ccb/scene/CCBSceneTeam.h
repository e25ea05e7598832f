#pragma once
// Team editing: team.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneTeam : public CCBSceneLayer {
public:
    CCBSceneTeam() = default;
    ~CCBSceneTeam() override = default;
    CREATE_FUNC(CCBSceneTeam);

    // True when the inventory id is a member of any of the five saved teams.
    static bool checkMemberByInventoryId(int inventoryId);
};

CCB_DECLARE_LOADER(CCBSceneTeamLoader, CCBSceneTeam, engine::CCLayerLoader);
