#pragma once
// A dialog button in the black look; otherwise a dialog button like any other.

#include "ccb/CCBNodeFactory.h"
#include "ccb/dialog/CCBDialogBtnObj.h"

class CCBDialogBtnBlackObj : public CCBDialogBtnObj {
public:
    CCBDialogBtnBlackObj() = default;
    ~CCBDialogBtnBlackObj() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBDialogBtnBlackObj)
};

CCB_DECLARE_LOADER(CCBDialogBtnBlackObjLoader, CCBDialogBtnBlackObj, engine::CCNodeLoader);
