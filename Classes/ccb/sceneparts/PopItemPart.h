#pragma once
// What the item and master-monster pop-ups share: the icon holder, the name, the description
// and the acquisition text under it, and two button captions. A "|" in a description is a line
// break. The acquisition text stays hidden from entry until the first fill.

#include <string>

#include "ccb/sceneparts/PopStatusPart.h"

namespace engine {
class CCLabelBMFont;
}

class PopItemPart : public PopStatusPart {
public:
    static constexpr int kItemIconTag = 0;
    static constexpr int kMonsterIconTag = 100;

    ~PopItemPart() override;
    void onEnter() override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;

    virtual void pressedButtonTop(engine::CCObject* sender, engine::CCControlEvent event) = 0;
    virtual void pressedButtonBottom(engine::CCObject* sender, engine::CCControlEvent event) = 0;
    void setTopButtonText(const char* text);
    void setBottomButtonText(const char* text);

protected:
    BoundMembers memberSlots() override;
    BoundMembers itemSlots();
    // The owned item's thumbnail at tag 0; false when the player has no such item.
    bool showOwnedItem(int inventoryId, std::string* name, std::string* text, std::string* getText);
    // The monster kind's icon at tag 100 (no new or favourite mark).
    void showMonsterIcon(int monsterId);
    // Name, description ("|" a line break) and the acquisition text, placed under the
    // description with the extra gap when place is set, and shown.
    void fillTexts(const std::string& name, const std::string& text, const std::string& getText, bool place,
                   float gap);

    engine::CCLabelBMFont* _ccbLabelName = nullptr;  // members, retained
    engine::CCNode* _ccbNodeThumbnailPos = nullptr;
    engine::CCLabelBMFont* _ccbLabelText = nullptr;
    engine::CCLabelBMFont* _ccbLabelGetText = nullptr;
    engine::CCLabelBMFont* _ccbLabelTopButtonText = nullptr;
    engine::CCLabelBMFont* _ccbLabelBottomButtonText = nullptr;
};
