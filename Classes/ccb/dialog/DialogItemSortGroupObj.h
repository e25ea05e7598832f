#pragma once
// The buttons of a sort dialog, three to a row, one of them shown as the chosen one (its
// title coloured, the others white).

#include "ccb/dialog/DialogItemButtonGroupObj.h"

class DialogItemSortGroupObj : public DialogItemButtonGroupObj {
public:
    static const engine::ccColor3B kSelectedColour;

    static DialogItemSortGroupObj* create(engine::CCNode* dialog, const DialogBtnSeting* settings, int count,
                                          int selected, const std::string& itemId);
    // An index outside the buttons leaves every title white.
    void setSelect(int index);
    int getSelect() const { return m_selected; }

private:
    int m_selected = -1;
};
