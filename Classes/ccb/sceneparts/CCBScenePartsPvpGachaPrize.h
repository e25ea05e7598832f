#pragma once
// Prize box list and rows: pvp gacha prize.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBScenePartsPvpGachaPrize : public engine::CCLayer {
public:
    CCBScenePartsPvpGachaPrize() = default;
    ~CCBScenePartsPvpGachaPrize() override = default;
    CREATE_FUNC(CCBScenePartsPvpGachaPrize);
};

CCB_DECLARE_LOADER(CCBScenePartsPvpGachaPrizeLoader, CCBScenePartsPvpGachaPrize, engine::CCLayerLoader);
