#include "ccb/sceneparts/CCBScenePartsButtonDial.h"

#include <cstring>

#include "ccb/scenebase/CCBSceneHandler.h"
#include "ccb/sceneparts/CCBScenePartsSimpleButton.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelTTF.h"

using namespace engine;

CCBScenePartsButtonDial::~CCBScenePartsButtonDial()
{
    CC_SAFE_RELEASE(m_ccbUserName);
    CC_SAFE_RELEASE(m_ccbThumbnail);
    CC_SAFE_RELEASE(m_ccbOffsetNode);
    CC_SAFE_RELEASE(m_ccbButtonSmall);
    CC_SAFE_RELEASE(m_ccbButtonBig);
}

bool CCBScenePartsButtonDial::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                        CCNode* pNode)
{
    CCB_SCENE_MEMBER_GLUE(this, "m_ccbUserName", CCLabelTTF, m_ccbUserName);
    CCB_SCENE_MEMBER_GLUE(this, "m_ccbThumbnail", CCNode, m_ccbThumbnail);
    CCB_SCENE_MEMBER_GLUE(this, "m_ccbOffsetNode", CCNode, m_ccbOffsetNode);
    CCB_SCENE_MEMBER_GLUE(this, "m_ccbButtonSmall", CCControlButton, m_ccbButtonSmall);
    CCB_SCENE_MEMBER_GLUE(this, "m_ccbButtonBig", CCControlButton, m_ccbButtonBig);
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
