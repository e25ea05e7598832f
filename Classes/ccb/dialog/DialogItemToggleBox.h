#pragma once
// A toggle box line of a dialog: boxes of one group in a dialog are exclusive, so a press
// turns this one on and the group's others off, then tells the item's delegate.

#include "ccb/dialog/DialogItemSwitchObj.h"
#include "ccb/dialog/DialogObjDelegate.h"

#define DIALOG_TOGGLE_BOX_FILE "interface/dialog/CCBDialogToggleBoxObj.ccbi"

class DialogItemToggleBox : public DialogItemSwitchObj {
public:
    static DialogItemToggleBox* create(engine::CCNode* dialog, const std::string& title, const std::string& itemId,
                                       float padding, const std::string& groupId, bool on);
    // Not retained.
    void setDelegate(DialogItemToggleBoxDelegate* delegate) { m_delegate = delegate; }
    void pressedSwitchWidget(DialogSwitchWidget* widget) override;

private:
    DialogItemToggleBoxDelegate* m_delegate = nullptr;
};
