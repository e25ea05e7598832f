#pragma once
// Dialog part placed by scene files: dialog btn obj.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBDialogBtnObj : public engine::CCNode {
public:
    CCBDialogBtnObj() = default;
    ~CCBDialogBtnObj() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBDialogBtnObj)
};

CCB_DECLARE_LOADER(CCBDialogBtnObjLoader, CCBDialogBtnObj, engine::CCNodeLoader);
