#include "ccb/sceneparts/CCBScenePartsButtonShopGem.h"

#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/core/CCLayer.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"
#include "sprite/IconPictures.h"

using namespace engine;

const char* const CCBScenePartsButtonShopGem::kFile = "interface/sceneparts/CCBScenePartsButtonShopGem.ccbi";

CCBScenePartsButtonShopGem::~CCBScenePartsButtonShopGem() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBScenePartsButtonShopGem::boundMembers()
{
    return {
        boundMember("_ccbButton", m_button),
        boundMember("_ccbProdctName", m_name),
        boundMember("_ccbProdctPrice", m_price),
        boundMember("_ccbProdctText", m_text),
        boundMember("m_ccbThumbnail", m_thumbnail),
        boundMember("_grayLayer", m_grayLayer),
        boundMember("_ccbProdctNumber", m_number),
        boundMember("_ccbProdctUnit", m_unit),
    };
}

bool CCBScenePartsButtonShopGem::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                           CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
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
