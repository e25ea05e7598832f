#pragma once
// Extra-map sale.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneExtraMapSellSelect : public CCBSceneLayer {
public:
    CCBSceneExtraMapSellSelect() = default;
    ~CCBSceneExtraMapSellSelect() override = default;
    CREATE_FUNC(CCBSceneExtraMapSellSelect);
};

CCB_DECLARE_LOADER(CCBSceneExtraMapSellSelectLoader, CCBSceneExtraMapSellSelect, engine::CCLayerLoader);
