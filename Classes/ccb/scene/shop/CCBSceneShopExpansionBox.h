#pragma once
// Capacity expansions: shop expansion box.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneShopExpansionBox : public CCBSceneLayer {
public:
    CCBSceneShopExpansionBox() = default;
    ~CCBSceneShopExpansionBox() override = default;
    CREATE_FUNC(CCBSceneShopExpansionBox);
};

CCB_DECLARE_LOADER(CCBSceneShopExpansionBoxLoader, CCBSceneShopExpansionBox, engine::CCLayerLoader);
