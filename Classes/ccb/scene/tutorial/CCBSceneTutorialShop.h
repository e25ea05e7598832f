#pragma once
// Tutorial shop.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneTutorialShop : public CCBSceneLayer {
public:
    CCBSceneTutorialShop() = default;
    ~CCBSceneTutorialShop() override = default;
    CREATE_FUNC(CCBSceneTutorialShop);
};

CCB_DECLARE_LOADER(CCBSceneTutorialShopLoader, CCBSceneTutorialShop, engine::CCLayerLoader);
