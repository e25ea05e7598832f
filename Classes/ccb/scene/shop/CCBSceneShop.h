#pragma once
// Shop menu and publisher gem payment.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneShop : public CCBSceneLayer {
public:
    CCBSceneShop() = default;
    ~CCBSceneShop() override = default;
    CREATE_FUNC(CCBSceneShop);
};

CCB_DECLARE_LOADER(CCBSceneShopLoader, CCBSceneShop, engine::CCLayerLoader);
