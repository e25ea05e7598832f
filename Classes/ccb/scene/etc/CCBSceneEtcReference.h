#pragma once
// Monster album.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneEtcReference : public CCBSceneLayer {
public:
    CCBSceneEtcReference() = default;
    ~CCBSceneEtcReference() override = default;
    CREATE_FUNC(CCBSceneEtcReference);
};

CCB_DECLARE_LOADER(CCBSceneEtcReferenceLoader, CCBSceneEtcReference, engine::CCLayerLoader);
