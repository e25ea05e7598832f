#pragma once
// Other-menu hub.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneEtc : public CCBSceneLayer {
public:
    CCBSceneEtc() = default;
    ~CCBSceneEtc() override = default;
    CREATE_FUNC(CCBSceneEtc);
};

CCB_DECLARE_LOADER(CCBSceneEtcLoader, CCBSceneEtc, engine::CCLayerLoader);
