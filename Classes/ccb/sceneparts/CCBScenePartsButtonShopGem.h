#pragma once
// Shop rows: button shop gem.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsButtonShopGem : public engine::CCNode {
public:
    CCBScenePartsButtonShopGem() = default;
    ~CCBScenePartsButtonShopGem() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsButtonShopGem)
};

CCB_DECLARE_LOADER(CCBScenePartsButtonShopGemLoader, CCBScenePartsButtonShopGem, engine::CCNodeLoader);
