#pragma once
// Loading scene.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneLoading : public CCBSceneLayer {
public:
    CCBSceneLoading() = default;
    ~CCBSceneLoading() override = default;
    CREATE_FUNC(CCBSceneLoading);
};

CCB_DECLARE_LOADER(CCBSceneLoadingLoader, CCBSceneLoading, engine::CCLayerLoader);
