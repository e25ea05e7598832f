#include "ccb/sceneparts/CCBScenePartsButtonShopMallItem.h"

#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"
#include "sprite/IconPictures.h"

using namespace engine;

const char* const CCBScenePartsButtonShopMallItem::kFile = "interface/sceneparts/CCBScenePartsButtonShopMallItem.ccbi";

CCBScenePartsButtonShopMallItem::~CCBScenePartsButtonShopMallItem()
{
    m_buttonDelegate = nullptr;
    CC_SAFE_RELEASE(m_button);
    CC_SAFE_RELEASE(m_itemName);
    CC_SAFE_RELEASE(m_price);
    CC_SAFE_RELEASE(m_itemIcon);
}

bool CCBScenePartsButtonShopMallItem::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                                CCNode* pNode)
{
    CCB_SCENE_MEMBER_GLUE(this, "_ccbButton", CCControlButton, m_button);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbItemName", CCSprite, m_itemName);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbProdctPrice", CCLabelBMFont, m_price);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbItemIcon", CCSprite, m_itemIcon);
    return false;
}

SEL_CCControlHandler CCBScenePartsButtonShopMallItem::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                                    const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedBuyButton:", CCBScenePartsButtonShopMallItem::pressedBuyButton);
    return nullptr;
}

void CCBScenePartsButtonShopMallItem::setItemIcon(int index)
{
    iconpictures::setWholePicture(m_itemIcon, iconpictures::format("images/layout/shop_item_icon_%02d.png", index + 1));
}

void CCBScenePartsButtonShopMallItem::setItemName(int index)
{
    iconpictures::setWholePicture(m_itemName, iconpictures::format("images/layout/shop_item_text_%02d.png", index + 1));
}

void CCBScenePartsButtonShopMallItem::pressedBuyButton(CCObject*, CCControlEvent)
{
    if (m_buttonDelegate) {
        m_buttonDelegate->pressedBuyItemButton(this);
    }
}
