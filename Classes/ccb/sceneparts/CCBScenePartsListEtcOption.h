#pragma once
// Other-menu lists: list etc option.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBScenePartsListEtcOption : public engine::CCLayer {
public:
    CCBScenePartsListEtcOption() = default;
    ~CCBScenePartsListEtcOption() override = default;
    CREATE_FUNC(CCBScenePartsListEtcOption);
};

CCB_DECLARE_LOADER(CCBScenePartsListEtcOptionLoader, CCBScenePartsListEtcOption, engine::CCLayerLoader);
