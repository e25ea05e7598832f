#pragma once
// Medal exchange confirm and complete panels: medal normal complete.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsMedalNormalComplete : public engine::CCNode {
public:
    CCBScenePartsMedalNormalComplete() = default;
    ~CCBScenePartsMedalNormalComplete() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsMedalNormalComplete)
};

CCB_DECLARE_LOADER(CCBScenePartsMedalNormalCompleteLoader, CCBScenePartsMedalNormalComplete, engine::CCNodeLoader);
