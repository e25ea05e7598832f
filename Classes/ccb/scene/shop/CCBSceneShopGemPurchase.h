#pragma once
// Store gem purchase scene.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneShopGemPurchase : public CCBSceneLayer {
public:
    CCBSceneShopGemPurchase() = default;
    ~CCBSceneShopGemPurchase() override = default;
    CREATE_FUNC(CCBSceneShopGemPurchase);
};

CCB_DECLARE_LOADER(CCBSceneShopGemPurchaseLoader, CCBSceneShopGemPurchase, engine::CCLayerLoader);
