#pragma once
// PvP member pickers: the whole-box picker, up to five members in pick order (leader first)
// for the party on screen of the PvP party editor.

#include <vector>

#include "ccb/scene/CCBSceneLayer.h"
#include "data/SavePvpTeamData.h"

class CCBScenePvpPartyAllSelect : public CCBSceneLayer {
public:
    CCBScenePvpPartyAllSelect() = default;
    ~CCBScenePvpPartyAllSelect() override = default;
    CREATE_FUNC(CCBScenePvpPartyAllSelect);

    // The party handed over by the editor.
    static SavePvpTeamData m_partyData;
    static void setPartyData(SavePvpTeamData party) { m_partyData = party; }
};

CCB_DECLARE_LOADER(CCBScenePvpPartyAllSelectLoader, CCBScenePvpPartyAllSelect, engine::CCLayerLoader);
