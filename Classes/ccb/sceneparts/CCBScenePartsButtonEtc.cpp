#include "ccb/sceneparts/CCBScenePartsButtonEtc.h"

#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/base/CCArray.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/sprites/CCSprite.h"

using namespace engine;

namespace {

const char* const kIcons[16] = {
    "images/menu/icon_menu_96.png", "images/menu/icon_menu_62.png", "images/menu/icon_menu_15.png",
    "images/menu/icon_menu_12.png", "images/menu/icon_menu_55.png", "images/menu/icon_menu_16.png",
    "images/menu/icon_menu_17.png", "images/menu/icon_menu_18.png", "images/menu/icon_menu_19.png",
    "images/menu/icon_menu_20.png", "images/menu/icon_menu_54.png", "images/menu/icon_menu_23.png",
    "images/menu/icon_menu_24.png", "images/menu/icon_menu_25.png", "images/menu/icon_menu_26.png",
    "images/menu/icon_menu_27.png",
};

} // namespace

CCBScenePartsButtonEtc::~CCBScenePartsButtonEtc() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBScenePartsButtonEtc::boundMembers()
{
    return {
        boundMember("m_ccbOffsetNode", m_ccbOffsetNode),
        boundMember("m_ccbButtonNode", m_ccbButtonNode),
        boundMember("m_ccbNameNode", m_ccbNameNode),
        boundMember("_ccbIcons", _ccbIcons),
    };
}

bool CCBScenePartsButtonEtc::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                       CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBScenePartsSimpleButton::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

// An index outside 0 to 15 only hides the icons.
void CCBScenePartsButtonEtc::setButtonIcon(int index)
{
    if (!_ccbIcons) {
        return;
    }
    for (int tag = 0; tag < 16; ++tag) {
        if (CCNode* icon = _ccbIcons->getChildByTag(tag)) {
            icon->setVisible(false);
        }
    }
    if (index < 0 || index >= 16) {
        return;
    }
    if (CCSprite* icon = CCSprite::create(kIcons[index])) {
        m_icon = icon;
        _ccbIcons->addChild(icon);
    }
}

CCControl* CCBScenePartsButtonEtc::getControl() const
{
    CCArray* children = m_ccbButtonNode ? m_ccbButtonNode->getChildren() : nullptr;
    if (auto* control = children && children->count() > 0 ? dynamic_cast<CCControl*>(children->objectAtIndex(0)) : nullptr) {
        return control;
    }
    return _ccbButton;
}
