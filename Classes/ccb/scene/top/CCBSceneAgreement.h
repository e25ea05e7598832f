#pragma once
// Terms agreement and account transfer.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneAgreement : public CCBSceneLayer {
public:
    CCBSceneAgreement() = default;
    ~CCBSceneAgreement() override = default;
    CREATE_FUNC(CCBSceneAgreement);
};

CCB_DECLARE_LOADER(CCBSceneAgreementLoader, CCBSceneAgreement, engine::CCLayerLoader);
