#pragma once
// Battle and effect viewer: debug validate CCB.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneDebugValidateCCB : public CCBSceneLayer {
public:
    CCBSceneDebugValidateCCB() = default;
    ~CCBSceneDebugValidateCCB() override = default;
    CREATE_FUNC(CCBSceneDebugValidateCCB);
};

CCB_DECLARE_LOADER(CCBSceneDebugValidateCCBLoader, CCBSceneDebugValidateCCB, engine::CCLayerLoader);
