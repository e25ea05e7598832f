#pragma once
// Name input and invite code.

#include <string>

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneTutorialNameInput : public CCBSceneLayer {
public:
    CCBSceneTutorialNameInput() = default;
    ~CCBSceneTutorialNameInput() override = default;
    CREATE_FUNC(CCBSceneTutorialNameInput);

    inline static std::string m_userName;  // the player's name the tutorial intro shows
};

CCB_DECLARE_LOADER(CCBSceneTutorialNameInputLoader, CCBSceneTutorialNameInput, engine::CCLayerLoader);
