#pragma once
// Scene-file widget: quest world.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBQuestWorld : public engine::CCNode {
public:
    CCBQuestWorld() = default;
    ~CCBQuestWorld() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBQuestWorld)
};

CCB_DECLARE_LOADER(CCBQuestWorldLoader, CCBQuestWorld, engine::CCNodeLoader);
