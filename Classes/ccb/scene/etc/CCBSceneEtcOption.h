#pragma once
// Options page.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneEtcOption : public CCBSceneLayer {
public:
    CCBSceneEtcOption() = default;
    ~CCBSceneEtcOption() override = default;
    CREATE_FUNC(CCBSceneEtcOption);
};

CCB_DECLARE_LOADER(CCBSceneEtcOptionLoader, CCBSceneEtcOption, engine::CCLayerLoader);
