#pragma once
// Scene-file widget: quest position obj.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBQuestPositionObj : public engine::CCNode {
public:
    CCBQuestPositionObj() = default;
    ~CCBQuestPositionObj() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBQuestPositionObj)
};

CCB_DECLARE_LOADER(CCBQuestPositionObjLoader, CCBQuestPositionObj, engine::CCNodeLoader);
