#include "ccb/dialog/DialogItemOptionToggleGroupObj.h"

#include <algorithm>

#include "engine/core/CCLayer.h"
#include "engine/labels/CCLabelTTF.h"

using namespace engine;

namespace {
const float kOptionGroupWidth = 288.f;
}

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
    // The divider runs under the title to the group's right end.
    m_line->changeWidth(size.width - m_offset);
    m_line->setPosition(CCPoint(-size.width / 2 + m_offset, -size.height / 2));
}

CCSize DialogItemOptionToggleGroupObj::getItemContentSize()
{
    // The group's line spans the dialog: its switches stand in two columns under it.
    CCSize label = m_label->getContentSize();
    return CCSize(std::max(label.width + m_offset, kOptionGroupWidth), label.height);
}
