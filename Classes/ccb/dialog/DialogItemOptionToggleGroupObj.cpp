#include "ccb/dialog/DialogItemOptionToggleGroupObj.h"

#include "engine/labels/CCLabelTTF.h"

using namespace engine;

DialogItemOptionToggleGroupObj* DialogItemOptionToggleGroupObj::create(CCNode* dialog, const std::string& title,
                                                                       const std::string& itemId, float offset,
                                                                       bool withLine)
{
    auto* item = new DialogItemOptionToggleGroupObj();
    item->autorelease();
    item->m_offset = offset;
    item->initText(title, kCCTextAlignmentLeft, ccColor3B{255, 255, 255}, fontSizeOfClass(kDialogFontMedium));
    item->setLineVisible(withLine);
    item->setDialogAlignment(kDialogItemAlignLeft);
    item->formationUpdate();
    item->initWithNode(dialog, itemId);
    return item;
}

void DialogItemOptionToggleGroupObj::formationUpdate()
{
    CCSize size = getItemContentSize();
    setContentSize(size);
    const CCSize& label = m_label->getContentSize();
    m_label->setPosition(CCPoint(-size.width / 2 + m_offset + label.width / 2, 0.f));
}

CCSize DialogItemOptionToggleGroupObj::getItemContentSize()
{
    CCSize label = m_label->getContentSize();
    return CCSize(label.width + m_offset, label.height);
}
