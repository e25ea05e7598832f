#pragma once
// An item button of the command windows and the quest menu: the item's picture
// ("images/icon/item/get_%d.png" of its id); the normal form adds the item's name along the
// bottom of the button, under the picture.
// Reports through SpriteButtonDelegate.

#include <string>

#include "sprite/CCSpriteButtonBase.h"

class CCSpriteItemIcon : public CCSpriteButtonBase {
public:
    static const int kNameTag = 9420;
    static const char* const kPicture;

    CCSpriteItemIcon() = default;
    ~CCSpriteItemIcon() override = default;
    CREATE_FUNC(CCSpriteItemIcon);

    // False (nothing shown) when the item's picture cannot be loaded. The count is kept.
    bool initializeNormalButton(int itemId, int count = 1);
    bool initializeSmallButton(int itemId);
    // Keeps the name along the bottom, under the picture, when a list sizes the button.
    void setContentSize(const engine::CCSize& size) override;

    int getItemId() const { return m_itemId; }
    int getCount() const { return m_count; }

private:
    int m_itemId = 0;
    int m_count = 0;
};
