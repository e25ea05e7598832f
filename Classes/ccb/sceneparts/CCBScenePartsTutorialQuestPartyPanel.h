#pragma once
// Tutorial quest start: tutorial quest party panel.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsTutorialQuestPartyPanel : public engine::CCNode {
public:
    CCBScenePartsTutorialQuestPartyPanel() = default;
    ~CCBScenePartsTutorialQuestPartyPanel() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsTutorialQuestPartyPanel)
};

CCB_DECLARE_LOADER(CCBScenePartsTutorialQuestPartyPanelLoader, CCBScenePartsTutorialQuestPartyPanel, engine::CCNodeLoader);
