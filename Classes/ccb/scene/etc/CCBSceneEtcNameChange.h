#pragma once
// Name change.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneEtcNameChange : public CCBSceneLayer {
public:
    CCBSceneEtcNameChange() = default;
    ~CCBSceneEtcNameChange() override = default;
    CREATE_FUNC(CCBSceneEtcNameChange);
};

CCB_DECLARE_LOADER(CCBSceneEtcNameChangeLoader, CCBSceneEtcNameChange, engine::CCLayerLoader);
