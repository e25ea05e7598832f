#pragma once
// News page scene.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneInformation : public CCBSceneLayer {
public:
    CCBSceneInformation() = default;
    ~CCBSceneInformation() override = default;
    CREATE_FUNC(CCBSceneInformation);
};

CCB_DECLARE_LOADER(CCBSceneInformationLoader, CCBSceneInformation, engine::CCLayerLoader);
