#pragma once
// Capacity expansion of the magic-map box: the box expansion over "boxMapMax", with its own
// texts, price id 4, "box/box_map_extend" and payment tag 11.

#include "ccb/scene/shop/CCBSceneShopExpansionBox.h"

class CCBSceneShopExpansionMap : public CCBSceneShopExpansionBox {
public:
    CCBSceneShopExpansionMap();
    ~CCBSceneShopExpansionMap() override = default;
    CREATE_FUNC(CCBSceneShopExpansionMap);
};

CCB_DECLARE_LOADER(CCBSceneShopExpansionMapLoader, CCBSceneShopExpansionMap, engine::CCLayerLoader);
