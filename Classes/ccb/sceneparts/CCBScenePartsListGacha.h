#pragma once
// Gacha menu list and items.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBScenePartsListGacha : public engine::CCLayer {
public:
    CCBScenePartsListGacha() = default;
    ~CCBScenePartsListGacha() override = default;
    CREATE_FUNC(CCBScenePartsListGacha);
};

CCB_DECLARE_LOADER(CCBScenePartsListGachaLoader, CCBScenePartsListGacha, engine::CCLayerLoader);
