#include "ccb/obj/CCBObjIconBadge.h"

#include <cstdlib>

#include "ccb/scenebase/CCBSceneManager.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/labels/CCLabelTTF.h"

using namespace engine;

const char* const CCBObjIconBadge::kFile = "interface/obj/CCBObjIconBadge.ccbi";
const CCSize CCBObjIconBadge::kWideSize(30, 15);
const CCSize CCBObjIconBadge::kWidestSize(35, 15);

CCBObjIconBadge::~CCBObjIconBadge() { releaseBoundMembers(boundMembers()); }

CCBObjIconBadge* CCBObjIconBadge::readObjFile()
{
    return dynamic_cast<CCBObjIconBadge*>(CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(kFile));
}

BoundMembers CCBObjIconBadge::boundMembers()
{
    return {
        boundMember("_ccbBadgeFrame", m_frame),
        boundMember("_ccbBadgeNumber", m_number),
    };
}

bool CCBObjIconBadge::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneHandler::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void CCBObjIconBadge::setNumberString(const std::string& text)
{
    if (m_frame && m_normalSize.width <= 0.f) {
        m_normalSize = m_frame->getPreferredSize();
    }
    const long count = std::strtol(text.c_str(), nullptr, 10);
    const bool shown = count != 0;
    if (m_frame) {
        m_frame->setVisible(shown);
        m_frame->setPreferredSize(count > 999 ? kWidestSize : count >= 100 ? kWideSize : m_normalSize);
    }
    if (m_number) {
        m_number->setVisible(shown);
        m_number->setString(count > 999 ? "999+" : text.c_str());
    }
}
