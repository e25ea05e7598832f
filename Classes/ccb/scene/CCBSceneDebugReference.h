#pragma once
// Debug monster reference.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneDebugReference : public CCBSceneLayer {
public:
    CCBSceneDebugReference() = default;
    ~CCBSceneDebugReference() override = default;
    CREATE_FUNC(CCBSceneDebugReference);
};

CCB_DECLARE_LOADER(CCBSceneDebugReferenceLoader, CCBSceneDebugReference, engine::CCLayerLoader);
