#pragma once
// Scene-file widget: quest point data obj.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBQuestPointDataObj : public engine::CCNode {
public:
    CCBQuestPointDataObj() = default;
    ~CCBQuestPointDataObj() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBQuestPointDataObj)
};

CCB_DECLARE_LOADER(CCBQuestPointDataObjLoader, CCBQuestPointDataObj, engine::CCNodeLoader);
