#pragma once
// Name input and invite code.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneTutorialNameInput : public CCBSceneLayer {
public:
    CCBSceneTutorialNameInput() = default;
    ~CCBSceneTutorialNameInput() override = default;
    CREATE_FUNC(CCBSceneTutorialNameInput);
};

CCB_DECLARE_LOADER(CCBSceneTutorialNameInputLoader, CCBSceneTutorialNameInput, engine::CCLayerLoader);
