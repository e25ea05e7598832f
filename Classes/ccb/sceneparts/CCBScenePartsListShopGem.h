#pragma once
// Shop rows: list shop gem.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBScenePartsListShopGem : public engine::CCLayer {
public:
    CCBScenePartsListShopGem() = default;
    ~CCBScenePartsListShopGem() override = default;
    CREATE_FUNC(CCBScenePartsListShopGem);
};

CCB_DECLARE_LOADER(CCBScenePartsListShopGemLoader, CCBScenePartsListShopGem, engine::CCLayerLoader);
