#pragma once
// Sound test.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneDebugSound : public CCBSceneLayer {
public:
    CCBSceneDebugSound() = default;
    ~CCBSceneDebugSound() override = default;
    CREATE_FUNC(CCBSceneDebugSound);
};

CCB_DECLARE_LOADER(CCBSceneDebugSoundLoader, CCBSceneDebugSound, engine::CCLayerLoader);
