#pragma once
// Tutorial comparison pop-up.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsTutorialPopCompStatus : public engine::CCNode {
public:
    CCBScenePartsTutorialPopCompStatus() = default;
    ~CCBScenePartsTutorialPopCompStatus() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsTutorialPopCompStatus)
};

CCB_DECLARE_LOADER(CCBScenePartsTutorialPopCompStatusLoader, CCBScenePartsTutorialPopCompStatus, engine::CCNodeLoader);
