#pragma once
// Stamina recovery tool.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneDebugRecoverStamina : public CCBSceneLayer {
public:
    CCBSceneDebugRecoverStamina() = default;
    ~CCBSceneDebugRecoverStamina() override = default;
    CREATE_FUNC(CCBSceneDebugRecoverStamina);
};

CCB_DECLARE_LOADER(CCBSceneDebugRecoverStaminaLoader, CCBSceneDebugRecoverStamina, engine::CCLayerLoader);
