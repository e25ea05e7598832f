#pragma once
// Gacha information, odds and detail lists: list gacha info.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBScenePartsListGachaInfo : public engine::CCLayer {
public:
    CCBScenePartsListGachaInfo() = default;
    ~CCBScenePartsListGachaInfo() override = default;
    CREATE_FUNC(CCBScenePartsListGachaInfo);
};

CCB_DECLARE_LOADER(CCBScenePartsListGachaInfoLoader, CCBScenePartsListGachaInfo, engine::CCLayerLoader);
