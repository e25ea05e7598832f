#pragma once
// Shop mall.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneShopMall : public CCBSceneLayer {
public:
    CCBSceneShopMall() = default;
    ~CCBSceneShopMall() override = default;
    CREATE_FUNC(CCBSceneShopMall);
};

CCB_DECLARE_LOADER(CCBSceneShopMallLoader, CCBSceneShopMall, engine::CCLayerLoader);
