#pragma once
// Shop rows: button shop mall item.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsButtonShopMallItem : public engine::CCNode {
public:
    CCBScenePartsButtonShopMallItem() = default;
    ~CCBScenePartsButtonShopMallItem() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsButtonShopMallItem)
};

CCB_DECLARE_LOADER(CCBScenePartsButtonShopMallItemLoader, CCBScenePartsButtonShopMallItem, engine::CCNodeLoader);
