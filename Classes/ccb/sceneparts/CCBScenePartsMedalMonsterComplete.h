#pragma once
// Medal exchange confirm and complete panels: medal monster complete.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsMedalMonsterComplete : public engine::CCNode {
public:
    CCBScenePartsMedalMonsterComplete() = default;
    ~CCBScenePartsMedalMonsterComplete() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsMedalMonsterComplete)
};

CCB_DECLARE_LOADER(CCBScenePartsMedalMonsterCompleteLoader, CCBScenePartsMedalMonsterComplete, engine::CCNodeLoader);
