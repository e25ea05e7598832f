#pragma once
// History confirm: pvp party history panel.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsPvpPartyHistoryPanel : public engine::CCNode {
public:
    CCBScenePartsPvpPartyHistoryPanel() = default;
    ~CCBScenePartsPvpPartyHistoryPanel() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsPvpPartyHistoryPanel)
};

CCB_DECLARE_LOADER(CCBScenePartsPvpPartyHistoryPanelLoader, CCBScenePartsPvpPartyHistoryPanel, engine::CCNodeLoader);
