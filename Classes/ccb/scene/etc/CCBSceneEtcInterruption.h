#pragma once
// Play interruption and pause message.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneEtcInterruption : public CCBSceneLayer {
public:
    CCBSceneEtcInterruption() = default;
    ~CCBSceneEtcInterruption() override = default;
    CREATE_FUNC(CCBSceneEtcInterruption);
};

CCB_DECLARE_LOADER(CCBSceneEtcInterruptionLoader, CCBSceneEtcInterruption, engine::CCLayerLoader);
