#pragma once
// Monster status part.

#include "ccb/scene/CCBSceneLayer.h"

class CCBScenePartsMonsterStatus : public CCBSceneLayer {
public:
    CCBScenePartsMonsterStatus() = default;
    ~CCBScenePartsMonsterStatus() override = default;
    CREATE_FUNC(CCBScenePartsMonsterStatus);
};

CCB_DECLARE_LOADER(CCBScenePartsMonsterStatusLoader, CCBScenePartsMonsterStatus, engine::CCLayerLoader);
