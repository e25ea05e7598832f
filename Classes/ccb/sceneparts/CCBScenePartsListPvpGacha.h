#pragma once
// Prize box list and rows: list pvp gacha.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBScenePartsListPvpGacha : public engine::CCLayer {
public:
    CCBScenePartsListPvpGacha() = default;
    ~CCBScenePartsListPvpGacha() override = default;
    CREATE_FUNC(CCBScenePartsListPvpGacha);
};

CCB_DECLARE_LOADER(CCBScenePartsListPvpGachaLoader, CCBScenePartsListPvpGacha, engine::CCLayerLoader);
