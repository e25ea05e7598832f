#pragma once
// PvP party panels: pvp party opponent panel.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsPvpPartyOpponentPanel : public engine::CCNode {
public:
    CCBScenePartsPvpPartyOpponentPanel() = default;
    ~CCBScenePartsPvpPartyOpponentPanel() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsPvpPartyOpponentPanel)
};

CCB_DECLARE_LOADER(CCBScenePartsPvpPartyOpponentPanelLoader, CCBScenePartsPvpPartyOpponentPanel, engine::CCNodeLoader);
