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
    releaseBoundMembers(boundMembers());
}

BoundMembers CCBScenePartsButtonShopMallItem::boundMembers()
{
    return {
        boundMember("_ccbButton", m_button),
        boundMember("_ccbItemName", m_itemName),
        boundMember("_ccbProdctPrice", m_price),
        boundMember("_ccbItemIcon", m_itemIcon),
    };
}

bool CCBScenePartsButtonShopMallItem::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                                CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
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
