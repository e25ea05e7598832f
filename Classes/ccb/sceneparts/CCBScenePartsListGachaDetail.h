#pragma once
// Gacha information, odds and detail lists: list gacha detail.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBScenePartsListGachaDetail : public engine::CCLayer {
public:
    CCBScenePartsListGachaDetail() = default;
    ~CCBScenePartsListGachaDetail() override = default;
    CREATE_FUNC(CCBScenePartsListGachaDetail);
};

CCB_DECLARE_LOADER(CCBScenePartsListGachaDetailLoader, CCBScenePartsListGachaDetail, engine::CCLayerLoader);
