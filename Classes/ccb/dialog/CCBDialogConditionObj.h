#pragma once
// Dialog part placed by scene files: dialog condition obj.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBDialogConditionObj : public engine::CCNode {
public:
    CCBDialogConditionObj() = default;
    ~CCBDialogConditionObj() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBDialogConditionObj)
};

CCB_DECLARE_LOADER(CCBDialogConditionObjLoader, CCBDialogConditionObj, engine::CCNodeLoader);
