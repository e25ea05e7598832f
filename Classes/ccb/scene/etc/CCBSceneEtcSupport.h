#pragma once
// Support page.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneEtcSupport : public CCBSceneLayer {
public:
    CCBSceneEtcSupport() = default;
    ~CCBSceneEtcSupport() override = default;
    CREATE_FUNC(CCBSceneEtcSupport);
};

CCB_DECLARE_LOADER(CCBSceneEtcSupportLoader, CCBSceneEtcSupport, engine::CCLayerLoader);
