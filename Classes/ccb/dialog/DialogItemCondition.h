#pragma once
// A condition picker of the PvP setup dialogs: a value between two arrows. Type 1 is the
// turn timer (30 to 90 seconds in steps of 30), type 2 the level sync (10 to 80 in steps of
// 10, and only once the level selection is on). The values live in the PvP setup.

#include "ccb/dialog/CCBDialogConditionObj.h"
#include "ccb/dialog/DialogItemBaseObj.h"

#define DIALOG_CONDITION_FILE "interface/dialog/CCBDialogConditionObj.ccbi"

enum DialogConditionType { kDialogConditionNone = 0, kDialogConditionTimer = 1, kDialogConditionLevel = 2 };

class DialogItemCondition : public DialogItemBaseObj, public CCBDialogConditionObjListener {
public:
    // A widget whose file cannot be read leaves an empty item (logged).
    static DialogItemCondition* create(engine::CCNode* dialog, const std::string& itemId);

    void setMyType(int type);
    int getMyType() const { return m_type; }
    void setselectLv(bool on) { m_selectLv = on; }
    bool isSelectLv() const { return m_selectLv; }
    // Level selection on: "Lv" and the value, and the arrows the bounds allow.
    void setLevelArrow();
    // No text, both arrows blank.
    void disbaleAllArrow();
    CCBDialogConditionObj* getConditionObj() const { return m_widget; }

    void pressedConditionArrow(CCBDialogConditionObj* widget, int direction) override;
    engine::CCSize getItemContentSize() override;

private:
    struct Range {
        int low, high, step;
    };
    // The bounds of the value the arrows step now; null while they step nothing.
    const Range* activeRange() const;
    int value() const;
    void showValue();

    CCBDialogConditionObj* m_widget = nullptr;  // the first child
    int m_type = kDialogConditionNone;
    bool m_selectLv = false;
};
