#pragma once
// The labelled row above a group of option toggle boxes: its title after a left offset, with
// or without the divider line under it.

#include "ccb/dialog/DialogItemTextObj.h"

class DialogItemOptionToggleGroupObj : public DialogItemTextObj {
public:
    static DialogItemOptionToggleGroupObj* create(engine::CCNode* dialog, const std::string& title,
                                                  const std::string& itemId, float offset, bool withLine);
    // The title left-aligned after the offset.
    void formationUpdate();
    engine::CCSize getItemContentSize() override;

private:
    float m_offset = 0.f;
};
