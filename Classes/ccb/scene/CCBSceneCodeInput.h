#pragma once
// Campaign-code redeem.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneCodeInput : public CCBSceneLayer {
public:
    CCBSceneCodeInput() = default;
    ~CCBSceneCodeInput() override = default;
    CREATE_FUNC(CCBSceneCodeInput);
};

CCB_DECLARE_LOADER(CCBSceneCodeInputLoader, CCBSceneCodeInput, engine::CCLayerLoader);
