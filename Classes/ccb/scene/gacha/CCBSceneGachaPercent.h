#pragma once
// Gacha odds page.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneGachaPercent : public CCBSceneLayer {
public:
    CCBSceneGachaPercent() = default;
    ~CCBSceneGachaPercent() override = default;
    CREATE_FUNC(CCBSceneGachaPercent);
};

CCB_DECLARE_LOADER(CCBSceneGachaPercentLoader, CCBSceneGachaPercent, engine::CCLayerLoader);
