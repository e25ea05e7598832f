#pragma once
// Offline pre-battle confirmation: the player's five PvP parties as shown, kept across a trip to
// the status scene, and the party rules of the battle kind.

#include "ccb/scene/CCBSceneLayer.h"
#include "data/SavePvpTeamData.h"

namespace engine {
class CCLabelBMFont;
class CCObject;
}

class CCBScenePvpBattleOfflinePlayerConfirm : public CCBSceneLayer {
public:
    // The scene parameter that reloads the parties from the PvP session.
    static const int kReloadParameter = 10;

    CCBScenePvpBattleOfflinePlayerConfirm() = default;
    ~CCBScenePvpBattleOfflinePlayerConfirm() override = default;
    CREATE_FUNC(CCBScenePvpBattleOfflinePlayerConfirm);

    // With the integer 10 the page and the five parties are copied from the session (a slot
    // of -1, or one outside 0..4, opens page 0); any other parameter keeps the copy.
    static void loadParties(engine::CCObject* parameter);

    // Member 0 of the party has a monster.
    static bool isExistLeader_(int slot);
    // No two members share a non-zero master raw number.
    static bool isSingleParty_(int slot);
    // Whether the battle kind checks duplicates for this side; the leader alone counts otherwise.
    static bool isDuplicateChecked();
    static bool isEnableParty(int slot);
    // The party message of the slot on the label: a blinking red warning for a party without
    // leader or with a duplicate the kind forbids, else the steady white party line.
    static void setSlotMsg_(engine::CCLabelBMFont* label, int slot);

    static SavePvpTeamData m_localPartyData[5];
    static int m_nSlot;
};

CCB_DECLARE_LOADER(CCBScenePvpBattleOfflinePlayerConfirmLoader, CCBScenePvpBattleOfflinePlayerConfirm, engine::CCLayerLoader);
