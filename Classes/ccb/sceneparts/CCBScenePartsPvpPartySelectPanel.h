#pragma once
// PvP party panels: pvp party select panel.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsPvpPartySelectPanel : public engine::CCNode {
public:
    CCBScenePartsPvpPartySelectPanel() = default;
    ~CCBScenePartsPvpPartySelectPanel() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsPvpPartySelectPanel)
};

CCB_DECLARE_LOADER(CCBScenePartsPvpPartySelectPanelLoader, CCBScenePartsPvpPartySelectPanel, engine::CCNodeLoader);
