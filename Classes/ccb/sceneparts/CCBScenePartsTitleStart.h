#pragma once
// Small start-up and world parts: title start.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsTitleStart : public engine::CCNode {
public:
    CCBScenePartsTitleStart() = default;
    ~CCBScenePartsTitleStart() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsTitleStart)
};

CCB_DECLARE_LOADER(CCBScenePartsTitleStartLoader, CCBScenePartsTitleStart, engine::CCNodeLoader);
