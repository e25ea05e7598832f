#pragma once
// Gacha information, odds and detail lists: list gacha percent.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBScenePartsListGachaPercent : public engine::CCLayer {
public:
    CCBScenePartsListGachaPercent() = default;
    ~CCBScenePartsListGachaPercent() override = default;
    CREATE_FUNC(CCBScenePartsListGachaPercent);
};

CCB_DECLARE_LOADER(CCBScenePartsListGachaPercentLoader, CCBScenePartsListGachaPercent, engine::CCLayerLoader);
