#pragma once
// Gem product list and age confirmation.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneShopGem : public CCBSceneLayer {
public:
    CCBSceneShopGem() = default;
    ~CCBSceneShopGem() override = default;
    CREATE_FUNC(CCBSceneShopGem);
};

CCB_DECLARE_LOADER(CCBSceneShopGemLoader, CCBSceneShopGem, engine::CCLayerLoader);
