#pragma once
// Medal exchange list.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneShopMedalExchange : public CCBSceneLayer {
public:
    CCBSceneShopMedalExchange() = default;
    ~CCBSceneShopMedalExchange() override = default;
    CREATE_FUNC(CCBSceneShopMedalExchange);
};

CCB_DECLARE_LOADER(CCBSceneShopMedalExchangeLoader, CCBSceneShopMedalExchange, engine::CCLayerLoader);
