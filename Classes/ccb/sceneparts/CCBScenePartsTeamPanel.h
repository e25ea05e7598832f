#pragma once
// Team panel with the attribute chart.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsTeamPanel : public engine::CCNode {
public:
    CCBScenePartsTeamPanel() = default;
    ~CCBScenePartsTeamPanel() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsTeamPanel)
};

CCB_DECLARE_LOADER(CCBScenePartsTeamPanelLoader, CCBScenePartsTeamPanel, engine::CCNodeLoader);
