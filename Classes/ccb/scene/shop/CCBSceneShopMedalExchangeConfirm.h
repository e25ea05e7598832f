#pragma once
// Medal exchange confirmation, completion and map-box-full notice: shop medal exchange confirm.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneShopMedalExchangeConfirm : public CCBSceneLayer {
public:
    CCBSceneShopMedalExchangeConfirm() = default;
    ~CCBSceneShopMedalExchangeConfirm() override = default;
    CREATE_FUNC(CCBSceneShopMedalExchangeConfirm);
};

CCB_DECLARE_LOADER(CCBSceneShopMedalExchangeConfirmLoader, CCBSceneShopMedalExchangeConfirm, engine::CCLayerLoader);
