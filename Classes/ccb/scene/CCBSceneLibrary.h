#pragma once
// Monster library scene.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneLibrary : public CCBSceneLayer {
public:
    CCBSceneLibrary() = default;
    ~CCBSceneLibrary() override = default;
    CREATE_FUNC(CCBSceneLibrary);
};

CCB_DECLARE_LOADER(CCBSceneLibraryLoader, CCBSceneLibrary, engine::CCLayerLoader);
