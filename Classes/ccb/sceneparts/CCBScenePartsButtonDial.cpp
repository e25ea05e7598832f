#include "ccb/sceneparts/CCBScenePartsButtonDial.h"

#include <cstring>

#include "ccb/scenebase/CCBSceneHandler.h"
#include "ccb/sceneparts/CCBScenePartsSimpleButton.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelTTF.h"

using namespace engine;

CCBScenePartsButtonDial::~CCBScenePartsButtonDial() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBScenePartsButtonDial::boundMembers()
{
    return {
        boundMember("m_ccbUserName", m_ccbUserName),
        boundMember("m_ccbThumbnail", m_ccbThumbnail),
        boundMember("m_ccbOffsetNode", m_ccbOffsetNode),
        boundMember("m_ccbButtonSmall", m_ccbButtonSmall),
        boundMember("m_ccbButtonBig", m_ccbButtonBig),
    };
}

bool CCBScenePartsButtonDial::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                        CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBScenePartsListButton::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

SEL_CCControlHandler CCBScenePartsButtonDial::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                            const char* pSelectorName)
{
    CCB_LIST_BUTTON_SELECTOR(this);
    return CCBScenePartsListButton::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

void CCBScenePartsButtonDial::pressedButton(CCObject*, unsigned int)
{
    if (m_delegate) {
        m_delegate->pressedListButton(this);
    }
}

void CCBScenePartsButtonDial::setSelect(bool selected)
{
    if (selected == m_selected) {
        return;
    }
    m_selected = selected;
    if (m_ccbButtonSmall) {
        m_ccbButtonSmall->setVisible(!selected);
    }
    if (m_ccbButtonBig) {
        m_ccbButtonBig->setVisible(selected);
    }
}
