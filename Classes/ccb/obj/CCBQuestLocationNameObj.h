#pragma once
// Scene-file widget: quest location name obj.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBQuestLocationNameObj : public engine::CCNode {
public:
    CCBQuestLocationNameObj() = default;
    ~CCBQuestLocationNameObj() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBQuestLocationNameObj)
};

CCB_DECLARE_LOADER(CCBQuestLocationNameObjLoader, CCBQuestLocationNameObj, engine::CCNodeLoader);
