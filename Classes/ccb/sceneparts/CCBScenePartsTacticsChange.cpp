#include "ccb/sceneparts/CCBScenePartsTacticsChange.h"

#include "engine/base/CCArray.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/core/CCProtocols.h"
#include "engine/labels/CCLabelProtocol.h"

using namespace engine;


CCBScenePartsTacticsChange::~CCBScenePartsTacticsChange() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBScenePartsTacticsChange::boundMembers()
{
    return {
        boundMember("_ccbButtons", m_buttons),
    };
}

bool CCBScenePartsTacticsChange::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                           CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneHandler::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

SEL_CCControlHandler CCBScenePartsTacticsChange::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                               const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressed:", CCBScenePartsTacticsChange::pressed);
    return CCBSceneHandler::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

void CCBScenePartsTacticsChange::pressed(CCObject* sender, CCControlEvent)
{
    if (m_owner && m_callback) {
        (m_owner->*m_callback)(dynamic_cast<CCNode*>(sender));
    }
}

void CCBScenePartsTacticsChange::setEnabled(bool enabled)
{
    CCArray* children = m_buttons ? m_buttons->getChildren() : nullptr;
    for (unsigned int i = 0; children && i < children->count(); ++i) {
        CCObject* child = children->objectAtIndex(i);
        if (auto* button = dynamic_cast<CCControlButton*>(child)) {
            button->setEnabled(enabled);
        } else if (auto* label = dynamic_cast<CCRGBAProtocol*>(child); label && dynamic_cast<CCLabelProtocol*>(child)) {
            label->setColor(ccWHITE);
        }
    }
}

void CCBScenePartsTacticsChange::setSelectedButton(int tactic)
{
    if (!m_buttons) {
        return;
    }
    if (auto* button = dynamic_cast<CCControlButton*>(m_buttons->getChildByTag(tactic))) {
        button->setEnabled(false);
    }
    if (auto* label = dynamic_cast<CCRGBAProtocol*>(m_buttons->getChildByTag(kLabelTagBase + tactic))) {
        label->setColor(ccYELLOW);
    }
}
