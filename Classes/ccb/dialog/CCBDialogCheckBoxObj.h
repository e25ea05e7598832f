#pragma once
// Dialog part placed by scene files: dialog check box obj.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBDialogCheckBoxObj : public engine::CCNode {
public:
    CCBDialogCheckBoxObj() = default;
    ~CCBDialogCheckBoxObj() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBDialogCheckBoxObj)
};

CCB_DECLARE_LOADER(CCBDialogCheckBoxObjLoader, CCBDialogCheckBoxObj, engine::CCNodeLoader);
