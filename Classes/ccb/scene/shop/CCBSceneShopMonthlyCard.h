#pragma once
// Monthly card scene.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneShopMonthlyCard : public CCBSceneLayer {
public:
    CCBSceneShopMonthlyCard() = default;
    ~CCBSceneShopMonthlyCard() override = default;
    CREATE_FUNC(CCBSceneShopMonthlyCard);
};

CCB_DECLARE_LOADER(CCBSceneShopMonthlyCardLoader, CCBSceneShopMonthlyCard, engine::CCLayerLoader);
