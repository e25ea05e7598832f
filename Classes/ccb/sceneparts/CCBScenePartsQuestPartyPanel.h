#pragma once
// Quest party panel.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsQuestPartyPanel : public engine::CCNode {
public:
    CCBScenePartsQuestPartyPanel() = default;
    ~CCBScenePartsQuestPartyPanel() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsQuestPartyPanel)
};

CCB_DECLARE_LOADER(CCBScenePartsQuestPartyPanelLoader, CCBScenePartsQuestPartyPanel, engine::CCNodeLoader);
