#pragma once
// Help menu and FAQ page: etc advice.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneEtcAdvice : public CCBSceneLayer {
public:
    CCBSceneEtcAdvice() = default;
    ~CCBSceneEtcAdvice() override = default;
    CREATE_FUNC(CCBSceneEtcAdvice);
};

CCB_DECLARE_LOADER(CCBSceneEtcAdviceLoader, CCBSceneEtcAdvice, engine::CCLayerLoader);
