#pragma once
// Scene-file widget: quest button lock obj.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBQuestButtonLockObj : public engine::CCNode {
public:
    CCBQuestButtonLockObj() = default;
    ~CCBQuestButtonLockObj() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBQuestButtonLockObj)
};

CCB_DECLARE_LOADER(CCBQuestButtonLockObjLoader, CCBQuestButtonLockObj, engine::CCNodeLoader);
