#include "ccb/dialog/DialogItemToggleBox.h"

#include "ccb/dialog/DialogObj.h"

DialogItemToggleBox* DialogItemToggleBox::create(engine::CCNode* dialog, const std::string& title,
                                                 const std::string& itemId, float padding,
                                                 const std::string& groupId, bool on)
{
    auto* item = new DialogItemToggleBox();
    item->autorelease();
    // With the short window's insets a toggle's line stands 42.5 points below the one above,
    // so a toggle moved up by that stands beside it.
    item->m_rowHeight = 38.5f;
    item->initSwitch(dialog, DIALOG_TOGGLE_BOX_FILE, title, itemId, groupId, padding, on);
    return item;
}

void DialogItemToggleBox::pressedSwitchWidget(DialogSwitchWidget* widget)
{
    if (DialogObj* dialog = DialogObj::dialogOf(this)) {
        for (DialogItemBaseObj* item : dialog->getContents()) {
            auto* other = dynamic_cast<DialogItemToggleBox*>(item);
            if (other && other != this && other->getGroupId() == m_groupId) {
                other->setCheck(false);
            }
        }
    }
    widget->setCheck(true);
    if (m_delegate) {
        m_delegate->pressedDialogToggleBox(widget);
    }
}
