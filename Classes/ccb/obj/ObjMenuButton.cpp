#include "ccb/obj/ObjMenuButton.h"

#include "ccb/obj/CCBObjIconBadge.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelTTF.h"

using namespace engine;

ObjMenuButton::~ObjMenuButton() { releaseBoundMembers(boundMembers()); }

BoundMembers ObjMenuButton::boundMembers()
{
    return {
        boundMember("_ccbButton", m_button),
        boundMember("_ccbLabel", m_label),
        boundMember("_ccbMonsterCount", m_badge),
    };
}

bool ObjMenuButton::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneHandler::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void ObjMenuButton::setButtonName(const std::string& text)
{
    if (m_label) {
        m_label->setString(text.c_str());
    }
}

void ObjMenuButton::setButtonEnable(bool enable)
{
    if (m_button) {
        m_button->setEnabled(enable);
    }
}

void ObjMenuButton::setNewMonsterCount(int count)
{
    if (m_badge) {
        m_badge->setNumberString(std::to_string(count));
    }
}

CCNode* ObjMenuButton::addPopUp(const std::string& file)
{
    CCNode* popup = CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(file.c_str());
    if (!popup) {
        return nullptr;
    }
    CCNode* holder = m_button ? static_cast<CCNode*>(m_button) : this;
    const CCSize size = holder->getContentSize();
    popup->setPosition(CCPoint(size.width - 14.f, size.height * 0.5f));
    holder->addChild(popup, kPopUpZOrder);
    return popup;
}
