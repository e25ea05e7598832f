#pragma once
// Prize box reward detail: pvp gacha detail.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBScenePartsPvpGachaDetail : public engine::CCLayer {
public:
    CCBScenePartsPvpGachaDetail() = default;
    ~CCBScenePartsPvpGachaDetail() override = default;
    CREATE_FUNC(CCBScenePartsPvpGachaDetail);
};

CCB_DECLARE_LOADER(CCBScenePartsPvpGachaDetailLoader, CCBScenePartsPvpGachaDetail, engine::CCLayerLoader);
