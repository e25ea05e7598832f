#pragma once
// The toggle box widget of a dialog's toggle box item, read from its scene file.

#include "ccb/CCBNodeFactory.h"
#include "ccb/dialog/DialogSwitchWidget.h"

class CCBDialogToggleBoxObj : public DialogSwitchWidget {
public:
    CCBDialogToggleBoxObj() = default;
    ~CCBDialogToggleBoxObj() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBDialogToggleBoxObj)
};

CCB_DECLARE_LOADER(CCBDialogToggleBoxObjLoader, CCBDialogToggleBoxObj, engine::CCNodeLoader);
