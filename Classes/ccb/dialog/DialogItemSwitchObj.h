#pragma once
// A dialog line with a check or toggle box and its title, the box first, after a left
// padding. The box is a direct child of the item. The item's position is its left edge (a
// screen places a switch by where its line starts), and its line is as high as its kind's row.

#include <string>

#include "ccb/dialog/DialogItemBaseObj.h"
#include "ccb/dialog/DialogSwitchWidget.h"

namespace engine {
class CCLabelTTF;
}

class DialogItemSwitchObj : public DialogItemBaseObj, public DialogSwitchWidgetListener {
public:
    void setCheck(bool on);
    // The state of the item's box.
    bool getCheck() const;
    const std::string& getGroupId() const { return m_groupId; }
    DialogSwitchWidget* getBox() const { return m_box; }
    engine::CCLabelTTF* getLabelObj() const { return m_label; }
    void formationUpdate();
    engine::CCSize getItemContentSize() override;
    float getItemAnchorX() const override { return 0.f; }

protected:
    // A box whose file cannot be read leaves the item with its title alone (logged).
    bool initSwitch(engine::CCNode* dialog, const char* file, const std::string& title, const std::string& itemId,
                    const std::string& groupId, float padding, bool on);

    DialogSwitchWidget* m_box = nullptr;   // child
    engine::CCLabelTTF* m_label = nullptr; // child
    std::string m_groupId;
    float m_padding = 0.f;
    float m_rowHeight = 0.f;  // the line's height, set by the kind before initSwitch
};
