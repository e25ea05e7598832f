#pragma once
// Scene-file widget: quest area.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBQuestArea : public engine::CCNode {
public:
    CCBQuestArea() = default;
    ~CCBQuestArea() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBQuestArea)
};

CCB_DECLARE_LOADER(CCBQuestAreaLoader, CCBQuestArea, engine::CCNodeLoader);
