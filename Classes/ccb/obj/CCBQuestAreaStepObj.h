#pragma once
// Scene-file widget: quest area step obj.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBQuestAreaStepObj : public engine::CCNode {
public:
    CCBQuestAreaStepObj() = default;
    ~CCBQuestAreaStepObj() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBQuestAreaStepObj)
};

CCB_DECLARE_LOADER(CCBQuestAreaStepObjLoader, CCBQuestAreaStepObj, engine::CCNodeLoader);
