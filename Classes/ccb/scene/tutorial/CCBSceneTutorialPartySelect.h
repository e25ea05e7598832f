#pragma once
// Tutorial party member selection: tutorial party select.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneTutorialPartySelect : public CCBSceneLayer {
public:
    CCBSceneTutorialPartySelect() = default;
    ~CCBSceneTutorialPartySelect() override = default;
    CREATE_FUNC(CCBSceneTutorialPartySelect);
};

CCB_DECLARE_LOADER(CCBSceneTutorialPartySelectLoader, CCBSceneTutorialPartySelect, engine::CCLayerLoader);
