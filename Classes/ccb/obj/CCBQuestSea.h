#pragma once
// Scene-file widget: quest sea.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBQuestSea : public engine::CCNode {
public:
    CCBQuestSea() = default;
    ~CCBQuestSea() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBQuestSea)
};

CCB_DECLARE_LOADER(CCBQuestSeaLoader, CCBQuestSea, engine::CCNodeLoader);
