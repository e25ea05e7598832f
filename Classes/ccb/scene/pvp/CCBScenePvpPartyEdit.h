#pragma once
// PvP party editor.

#include "ccb/scene/CCBSceneLayer.h"
#include "data/SavePvpTeamData.h"

class CCBScenePvpPartyEdit : public CCBSceneLayer {
public:
    CCBScenePvpPartyEdit() = default;
    ~CCBScenePvpPartyEdit() override = default;
    CREATE_FUNC(CCBScenePvpPartyEdit);

    static constexpr int kMemberCount = 5;
    static constexpr int kSlotCount = 5;
    // The party slot on screen.
    static int m_nPvpPartyEditSlot;
    // True when the monster is a member of the PvP party on screen.
    static bool checkMemberByInventoryId(int inventoryId);
    // Sets a member of the party on screen by inventory id (-1 for an empty place).
    static void setEditMember(int place, int inventoryId);
    // The editor's working copy of the slot; false for a slot outside 0 to 4.
    static bool getLocalPartyData(int slot, SavePvpTeamData& data);
    static void setLocalPartyData(int slot, const SavePvpTeamData& data);
};

CCB_DECLARE_LOADER(CCBScenePvpPartyEditLoader, CCBScenePvpPartyEdit, engine::CCLayerLoader);
