#pragma once
// Prize box reward detail: pvp gacha detail.

#include "ccb/scene/CCBSceneLayer.h"

class CCBScenePvpGachaDetail : public CCBSceneLayer {
public:
    CCBScenePvpGachaDetail() = default;
    ~CCBScenePvpGachaDetail() override = default;
    CREATE_FUNC(CCBScenePvpGachaDetail);
};

CCB_DECLARE_LOADER(CCBScenePvpGachaDetailLoader, CCBScenePvpGachaDetail, engine::CCLayerLoader);
