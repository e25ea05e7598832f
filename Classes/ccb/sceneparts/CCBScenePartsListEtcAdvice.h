#pragma once
// Other-menu lists: list etc advice.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBScenePartsListEtcAdvice : public engine::CCLayer {
public:
    CCBScenePartsListEtcAdvice() = default;
    ~CCBScenePartsListEtcAdvice() override = default;
    CREATE_FUNC(CCBScenePartsListEtcAdvice);
};

CCB_DECLARE_LOADER(CCBScenePartsListEtcAdviceLoader, CCBScenePartsListEtcAdvice, engine::CCLayerLoader);
