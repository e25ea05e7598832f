#pragma once
// Party editing and local party data.

#include "ccb/scene/CCBSceneLayer.h"
#include "data/SavePartyData.h"

class CCBSceneParty : public CCBSceneLayer {
public:
    CCBSceneParty() = default;
    ~CCBSceneParty() override = default;
    CREATE_FUNC(CCBSceneParty);

    static constexpr int kSlotCount = 5;
    // The current party slot of the editor.
    static int m_nSlot;
    // The editor's working copy of the slot: leader and members as inventory ids, -1 for an
    // empty place. False for a slot outside 0 to 4.
    static bool getLocalPartyData(int slot, SavePartyData* data);
    static void setLocalPartyData(int slot, const SavePartyData& data);
    // True when the monster is in any of the five saved parties.
    static bool checkMemberByInventoryId(int inventoryId);
};

CCB_DECLARE_LOADER(CCBScenePartyLoader, CCBSceneParty, engine::CCLayerLoader);
