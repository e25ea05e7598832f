#pragma once
// The check box widget of a dialog's check box item, read from its scene file.

#include "ccb/CCBNodeFactory.h"
#include "ccb/dialog/DialogSwitchWidget.h"

class CCBDialogCheckBoxObj : public DialogSwitchWidget {
public:
    CCBDialogCheckBoxObj() = default;
    ~CCBDialogCheckBoxObj() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBDialogCheckBoxObj)
};

CCB_DECLARE_LOADER(CCBDialogCheckBoxObjLoader, CCBDialogCheckBoxObj, engine::CCNodeLoader);
