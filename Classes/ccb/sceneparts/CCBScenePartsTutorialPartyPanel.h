#pragma once
// Tutorial party editing: tutorial party panel.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsTutorialPartyPanel : public engine::CCNode {
public:
    CCBScenePartsTutorialPartyPanel() = default;
    ~CCBScenePartsTutorialPartyPanel() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsTutorialPartyPanel)
};

CCB_DECLARE_LOADER(CCBScenePartsTutorialPartyPanelLoader, CCBScenePartsTutorialPartyPanel, engine::CCNodeLoader);
