#pragma once
// Dialog part placed by scene files: dialog btn black obj.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBDialogBtnBlackObj : public engine::CCNode {
public:
    CCBDialogBtnBlackObj() = default;
    ~CCBDialogBtnBlackObj() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBDialogBtnBlackObj)
};

CCB_DECLARE_LOADER(CCBDialogBtnBlackObjLoader, CCBDialogBtnBlackObj, engine::CCNodeLoader);
