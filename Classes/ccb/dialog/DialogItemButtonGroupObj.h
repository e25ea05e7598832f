#pragma once
// A row of dialog buttons, each read from its look's scene file. A press goes to the group's
// delegate (the dialog) with the pressed button.

#include <string>
#include <vector>

#include "ccb/dialog/CCBDialogBtnObj.h"
#include "ccb/dialog/DialogBtnSeting.h"
#include "ccb/dialog/DialogItemBaseObj.h"

class DialogItemButtonGroupObj : public DialogItemBaseObj, public CCBDialogBtnObjDelegate {
public:
    DialogItemButtonGroupObj() = default;
    ~DialogItemButtonGroupObj() override = default;
    // A button whose look cannot be read is left out (logged). A width above 0 is the row's
    // width, a button size above 0 every button's.
    static DialogItemButtonGroupObj* create(engine::CCNode* dialog, const DialogCustomBtnSeting* settings, int count,
                                            const std::string& itemId, float width = 0.f,
                                            const engine::CCSize& buttonSize = engine::CCSizeZero);

    // Not retained.
    void setDelegate(CCBDialogBtnObjDelegate* delegate) { m_delegate = delegate; }
    void pressedDialogButton(CCBDialogBtnObj* button) override;

    // Every button of that name.
    void setEnableButtonName(const char* name, bool enabled);
    void setColorButtonName(const char* name, const engine::ccColor3B& colour);
    CCBDialogBtnObj* getButtonByName(const std::string& name) const;
    const std::vector<CCBDialogBtnObj*>& getButtons() const { return m_buttons; }

    engine::CCSize getItemContentSize() override;
    // Lays the buttons out in rows of the given number (0: one row).
    void formationUpdate();

protected:
    bool initButtons(const DialogCustomBtnSeting* settings, int count, const engine::CCSize& buttonSize);

    std::vector<CCBDialogBtnObj*> m_buttons;  // children
    CCBDialogBtnObjDelegate* m_delegate = nullptr;
    float m_width = 0.f;
    int m_columns = 0;
};
