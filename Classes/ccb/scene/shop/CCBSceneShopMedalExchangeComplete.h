#pragma once
// Medal exchange confirmation, completion and map-box-full notice: shop medal exchange complete.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneShopMedalExchangeComplete : public CCBSceneLayer {
public:
    CCBSceneShopMedalExchangeComplete() = default;
    ~CCBSceneShopMedalExchangeComplete() override = default;
    CREATE_FUNC(CCBSceneShopMedalExchangeComplete);
};

CCB_DECLARE_LOADER(CCBSceneShopMedalExchangeCompleteLoader, CCBSceneShopMedalExchangeComplete, engine::CCLayerLoader);
