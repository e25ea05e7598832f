#pragma once
// PvP party editor.

#include "ccb/scene/CCBSceneLayer.h"

class CCBScenePvpPartyEdit : public CCBSceneLayer {
public:
    CCBScenePvpPartyEdit() = default;
    ~CCBScenePvpPartyEdit() override = default;
    CREATE_FUNC(CCBScenePvpPartyEdit);

    static constexpr int kMemberCount = 5;
    // True when the monster is a member of the PvP party being edited.
    static bool checkMemberByInventoryId(int inventoryId);
    // The party being edited, as inventory ids (-1 for an empty place).
    static void setEditMember(int place, int inventoryId);
};

CCB_DECLARE_LOADER(CCBScenePvpPartyEditLoader, CCBScenePvpPartyEdit, engine::CCLayerLoader);
