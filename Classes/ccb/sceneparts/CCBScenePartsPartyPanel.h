#pragma once
// Party panel.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsPartyPanel : public engine::CCNode {
public:
    CCBScenePartsPartyPanel() = default;
    ~CCBScenePartsPartyPanel() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsPartyPanel)
};

CCB_DECLARE_LOADER(CCBScenePartsPartyPanelLoader, CCBScenePartsPartyPanel, engine::CCNodeLoader);
