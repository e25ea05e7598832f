#pragma once
// Quest team panel.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsQuestPanel : public engine::CCNode {
public:
    CCBScenePartsQuestPanel() = default;
    ~CCBScenePartsQuestPanel() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsQuestPanel)
};

CCB_DECLARE_LOADER(CCBScenePartsQuestPanelLoader, CCBScenePartsQuestPanel, engine::CCNodeLoader);
