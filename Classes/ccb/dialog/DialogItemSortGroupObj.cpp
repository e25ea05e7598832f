#include "ccb/dialog/DialogItemSortGroupObj.h"

#include <vector>

using namespace engine;

const ccColor3B DialogItemSortGroupObj::kSelectedColour{255, 240, 0};

DialogItemSortGroupObj* DialogItemSortGroupObj::create(CCNode* dialog, const DialogBtnSeting* settings, int count,
                                                       int selected, const std::string& itemId)
{
    std::vector<DialogCustomBtnSeting> custom;
    for (int i = 0; settings && i < count; ++i) {
        custom.push_back({settings[i].title, settings[i].name, DIALOG_BUTTON_STANDARD_FILE});
    }
    auto* item = new DialogItemSortGroupObj();
    item->autorelease();
    item->m_columns = 3;
    item->initButtons(custom.data(), static_cast<int>(custom.size()), CCSizeZero);
    item->setSelect(selected);
    item->initWithNode(dialog, itemId);
    return item;
}

void DialogItemSortGroupObj::setSelect(int index)
{
    m_selected = index;
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        m_buttons[i]->setStringColor(static_cast<int>(i) == index ? kSelectedColour : ccColor3B{255, 255, 255});
    }
}
