#include "ccb/sceneparts/CCBScenePartsButtonShopGem.h"

#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/core/CCLayer.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"
#include "sprite/IconPictures.h"

using namespace engine;

const char* const CCBScenePartsButtonShopGem::kFile = "interface/sceneparts/CCBScenePartsButtonShopGem.ccbi";

CCBScenePartsButtonShopGem::~CCBScenePartsButtonShopGem()
{
    CC_SAFE_RELEASE(m_button);
    CC_SAFE_RELEASE(m_name);
    CC_SAFE_RELEASE(m_price);
    CC_SAFE_RELEASE(m_text);
    CC_SAFE_RELEASE(m_thumbnail);
    CC_SAFE_RELEASE(m_grayLayer);
    CC_SAFE_RELEASE(m_number);
    CC_SAFE_RELEASE(m_unit);
}

bool CCBScenePartsButtonShopGem::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                           CCNode* pNode)
{
    CCB_SCENE_MEMBER_GLUE(this, "_ccbButton", CCControlButton, m_button);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbProdctName", CCLabelBMFont, m_name);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbProdctPrice", CCLabelBMFont, m_price);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbProdctText", CCLabelBMFont, m_text);
    CCB_SCENE_MEMBER_GLUE(this, "m_ccbThumbnail", CCSprite, m_thumbnail);
    CCB_SCENE_MEMBER_GLUE(this, "_grayLayer", CCLayerColor, m_grayLayer);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbProdctNumber", CCLabelBMFont, m_number);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbProdctUnit", CCLabelBMFont, m_unit);
    return false;
}

SEL_CCControlHandler CCBScenePartsButtonShopGem::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                               const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedButton:", CCBScenePartsListButton::pressedButton);
    return nullptr;
}

void CCBScenePartsButtonShopGem::setThumbnail(int index)
{
    iconpictures::setWholePicture(m_thumbnail, iconpictures::format("images/layout/shop_icon_%02d.png", index + 1));
}

void CCBScenePartsButtonShopGem::setEnableButton(bool enabled)
{
    if (m_button) {
        m_button->setEnabled(enabled);
        m_button->setZoomOnTouchDown(false);
    }
    if (m_grayLayer) {
        m_grayLayer->setVisible(!enabled);
    }
}
