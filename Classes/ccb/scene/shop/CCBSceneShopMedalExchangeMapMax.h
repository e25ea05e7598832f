#pragma once
// Medal exchange confirmation, completion and map-box-full notice: shop medal exchange map max.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneShopMedalExchangeMapMax : public CCBSceneLayer {
public:
    CCBSceneShopMedalExchangeMapMax() = default;
    ~CCBSceneShopMedalExchangeMapMax() override = default;
    CREATE_FUNC(CCBSceneShopMedalExchangeMapMax);
};

CCB_DECLARE_LOADER(CCBSceneShopMedalExchangeMapMaxLoader, CCBSceneShopMedalExchangeMapMax, engine::CCLayerLoader);
