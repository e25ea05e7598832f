#pragma once
// Capacity expansions: shop expansion map.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneShopExpansionMap : public CCBSceneLayer {
public:
    CCBSceneShopExpansionMap() = default;
    ~CCBSceneShopExpansionMap() override = default;
    CREATE_FUNC(CCBSceneShopExpansionMap);
};

CCB_DECLARE_LOADER(CCBSceneShopExpansionMapLoader, CCBSceneShopExpansionMap, engine::CCLayerLoader);
