#pragma once
// One entry of the shop's item mall: icon and name pictures by entry index and the price. A
// press goes straight to the button delegate, with no visible-window test.

#include <vector>

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/CCBScenePartsListButton.h"
#include "engine/extensions/CCControl.h"

struct BoundMember;

namespace engine {
class CCControlButton;
class CCLabelBMFont;
class CCSprite;
}
class CCBScenePartsButtonShopMallItem;

class CCBSceneShopMallButtonDelegate {
public:
    virtual ~CCBSceneShopMallButtonDelegate() = default;
    virtual void pressedBuyItemButton(CCBScenePartsButtonShopMallItem* row) = 0;
};

class CCBScenePartsButtonShopMallItem : public CCBScenePartsListButton {
public:
    static const char* const kFile;

    CCBScenePartsButtonShopMallItem() = default;
    ~CCBScenePartsButtonShopMallItem() override;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsButtonShopMallItem)

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;

    // "images/layout/shop_item_icon_NN.png" and "images/layout/shop_item_text_NN.png", NN the
    // index + 1 with at least two digits.
    void setItemIcon(int index);
    void setItemName(int index);
    // Not retained.
    void setButtonDelegate(CCBSceneShopMallButtonDelegate* delegate) { m_buttonDelegate = delegate; }
    void pressedBuyButton(engine::CCObject* sender, engine::CCControlEvent event);

    engine::CCControlButton* getButton() const { return m_button; }
    engine::CCSprite* getItemName() const { return m_itemName; }
    engine::CCLabelBMFont* getProductPrice() const { return m_price; }
    engine::CCSprite* getItemIcon() const { return m_itemIcon; }

private:
    std::vector<BoundMember> boundMembers();

    engine::CCControlButton* m_button = nullptr;
    engine::CCSprite* m_itemName = nullptr;
    engine::CCLabelBMFont* m_price = nullptr;
    engine::CCSprite* m_itemIcon = nullptr;
    CCBSceneShopMallButtonDelegate* m_buttonDelegate = nullptr;
};

CCB_DECLARE_LOADER(CCBScenePartsButtonShopMallItemLoader, CCBScenePartsButtonShopMallItem, engine::CCNodeLoader);
