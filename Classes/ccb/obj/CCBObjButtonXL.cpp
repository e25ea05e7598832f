#include "ccb/obj/CCBObjButtonXL.h"

#include "engine/extensions/CCControlButton.h"
#include "engine/sprites/CCSprite.h"
#include "sprite/IconPictures.h"

using namespace engine;

const char* const CCBObjButtonXL::kFile = "interface/obj/CCBObjButtonXL.ccbi";

CCBObjButtonXL::~CCBObjButtonXL() { CC_SAFE_RELEASE(m_icon); }

bool CCBObjButtonXL::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    CCB_SCENE_MEMBER_GLUE(this, "_ccbIcon", CCSprite, m_icon);
    return ObjMenuButton::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void CCBObjButtonXL::setCallBackTargetAndFunc(CCObject* target, SEL_CCControlHandler func)
{
    if (!m_button) {
        return;
    }
    if (m_target && m_func) {
        m_button->removeTargetWithActionForControlEvents(m_target, m_func, CCControlEventTouchUpInside);
    }
    m_target = target;
    m_func = func;
    if (target && func) {
        m_button->addTargetWithActionForControlEvents(target, func, CCControlEventTouchUpInside);
    }
}

bool CCBObjButtonXL::setButtonIcon(const std::string& file)
{
    if (!iconpictures::setWholePicture(m_icon, file)) {
        return false;
    }
    const CCSize size = m_icon->getContentSize();
    if (size.width > 0.f && size.height > 0.f) {
        m_icon->setScaleX(kIconSide / size.width);
        m_icon->setScaleY(kIconSide / size.height);
    }
    return true;
}

void CCBObjButtonXL::setTag(int tag)
{
    ObjMenuButton::setTag(tag);
    if (m_button) {
        m_button->setTag(tag);
    }
}
