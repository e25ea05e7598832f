#pragma once
// Other-menu lists: list etc.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBScenePartsListEtc : public engine::CCLayer {
public:
    CCBScenePartsListEtc() = default;
    ~CCBScenePartsListEtc() override = default;
    CREATE_FUNC(CCBScenePartsListEtc);
};

CCB_DECLARE_LOADER(CCBScenePartsListEtcLoader, CCBScenePartsListEtc, engine::CCLayerLoader);
