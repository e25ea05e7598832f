#include "ccb/dialog/DialogItemCheckBox.h"

DialogItemCheckBox* DialogItemCheckBox::create(engine::CCNode* dialog, const std::string& title,
                                               const std::string& itemId, const std::string& groupId, bool checked)
{
    auto* item = new DialogItemCheckBox();
    item->autorelease();
    // 29.5 points a line with the short window's insets.
    item->m_rowHeight = 25.5f;
    item->initSwitch(dialog, DIALOG_CHECK_BOX_FILE, title, itemId, groupId, 0.f, checked);
    return item;
}

void DialogItemCheckBox::pressedSwitchWidget(DialogSwitchWidget* widget)
{
    widget->setCheck(!widget->getCheck());
    if (m_delegate) {
        m_delegate->pressedDialogCheckBox(widget);
    }
}
