#pragma once
// Scene-file widget: quest area point obj.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBQuestAreaPointObj : public engine::CCNode {
public:
    CCBQuestAreaPointObj() = default;
    ~CCBQuestAreaPointObj() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBQuestAreaPointObj)
};

CCB_DECLARE_LOADER(CCBQuestAreaPointObjLoader, CCBQuestAreaPointObj, engine::CCNodeLoader);
