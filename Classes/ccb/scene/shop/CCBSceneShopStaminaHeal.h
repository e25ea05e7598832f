#pragma once
// Stamina recovery.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneShopStaminaHeal : public CCBSceneLayer {
public:
    CCBSceneShopStaminaHeal() = default;
    ~CCBSceneShopStaminaHeal() override = default;
    CREATE_FUNC(CCBSceneShopStaminaHeal);
};

CCB_DECLARE_LOADER(CCBSceneShopStaminaHealLoader, CCBSceneShopStaminaHeal, engine::CCLayerLoader);
