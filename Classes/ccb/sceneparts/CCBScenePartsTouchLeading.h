#pragma once
// Touch areas and small parts: touch leading.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsTouchLeading : public engine::CCNode {
public:
    CCBScenePartsTouchLeading() = default;
    ~CCBScenePartsTouchLeading() override = default;
    CREATE_FUNC(CCBScenePartsTouchLeading);
};

CCB_DECLARE_LOADER(CCBScenePartsTouchLeadingLoader, CCBScenePartsTouchLeading, engine::CCNodeLoader);
