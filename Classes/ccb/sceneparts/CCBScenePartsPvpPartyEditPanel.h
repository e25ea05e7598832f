#pragma once
// PvP party edit panel.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsPvpPartyEditPanel : public engine::CCNode {
public:
    CCBScenePartsPvpPartyEditPanel() = default;
    ~CCBScenePartsPvpPartyEditPanel() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsPvpPartyEditPanel)
};

CCB_DECLARE_LOADER(CCBScenePartsPvpPartyEditPanelLoader, CCBScenePartsPvpPartyEditPanel, engine::CCNodeLoader);
