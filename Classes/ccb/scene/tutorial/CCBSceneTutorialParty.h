#pragma once
// Tutorial party editing: tutorial party.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneTutorialParty : public CCBSceneLayer {
public:
    CCBSceneTutorialParty() = default;
    ~CCBSceneTutorialParty() override = default;
    CREATE_FUNC(CCBSceneTutorialParty);
};

CCB_DECLARE_LOADER(CCBSceneTutorialPartyLoader, CCBSceneTutorialParty, engine::CCLayerLoader);
