#pragma once
// Dialog part placed by scene files: dialog toggle box obj.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBDialogToggleBoxObj : public engine::CCNode {
public:
    CCBDialogToggleBoxObj() = default;
    ~CCBDialogToggleBoxObj() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBDialogToggleBoxObj)
};

CCB_DECLARE_LOADER(CCBDialogToggleBoxObjLoader, CCBDialogToggleBoxObj, engine::CCNodeLoader);
