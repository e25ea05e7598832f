#pragma once
// A check box line of a dialog: a press flips the box and tells the item's delegate.

#include "ccb/dialog/DialogItemSwitchObj.h"
#include "ccb/dialog/DialogObjDelegate.h"

#define DIALOG_CHECK_BOX_FILE "interface/dialog/CCBDialogCheckBoxObj.ccbi"

class DialogItemCheckBox : public DialogItemSwitchObj {
public:
    static DialogItemCheckBox* create(engine::CCNode* dialog, const std::string& title, const std::string& itemId,
                                      const std::string& groupId, bool checked);
    // Not retained.
    void setDelegate(DialogItemCheckBoxDelegate* delegate) { m_delegate = delegate; }
    void pressedSwitchWidget(DialogSwitchWidget* widget) override;

private:
    DialogItemCheckBoxDelegate* m_delegate = nullptr;
};
