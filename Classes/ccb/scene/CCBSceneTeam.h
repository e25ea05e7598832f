#pragma once
// Team editing: team.

#include "ccb/scene/CCBSceneLayer.h"
#include "data/SaveTeamData.h"

class CCBSceneTeam : public CCBSceneLayer {
public:
    CCBSceneTeam() = default;
    ~CCBSceneTeam() override = default;
    CREATE_FUNC(CCBSceneTeam);

    static constexpr int kSlotCount = 5;
    // The team slot being edited, and the member being replaced (negative when none).
    static int m_nSlot;
    static int m_selectMemberId;
    // True when the inventory id is a member of any of the five saved teams.
    static bool checkMemberByInventoryId(int inventoryId);
    // The editor's working copy of the slot; false for a slot outside 0 to 4.
    static bool getLocalTeamData(int slot, SaveTeamData& data);
    static void setLocalTeamData(int slot, const SaveTeamData& data);
};

CCB_DECLARE_LOADER(CCBSceneTeamLoader, CCBSceneTeam, engine::CCLayerLoader);
