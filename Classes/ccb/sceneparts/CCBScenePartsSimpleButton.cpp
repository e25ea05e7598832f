#include "ccb/sceneparts/CCBScenePartsSimpleButton.h"

#include <cstring>

#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"

using namespace engine;

CCBScenePartsSimpleButton::~CCBScenePartsSimpleButton() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBScenePartsSimpleButton::boundMembers()
{
    return {
        boundMember("_ccbButton", _ccbButton),
        boundMember("_ccbButtonText", _ccbButtonText),
    };
}

bool CCBScenePartsSimpleButton::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                          CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBScenePartsListButton::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

SEL_CCControlHandler CCBScenePartsSimpleButton::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                              const char* pSelectorName)
{
    CCB_LIST_BUTTON_SELECTOR(this);
    return CCBScenePartsListButton::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

void CCBScenePartsSimpleButton::pressedButton(CCObject* sender, unsigned int controlEvent)
{
    if (m_everyPress) {
        if (m_delegate) {
            m_delegate->pressedListButton(this);
        }
        return;
    }
    CCBScenePartsListButton::pressedButton(sender, controlEvent);
}

void CCBScenePartsSimpleButton::setString(const char* text)
{
    if (_ccbButtonText && text) {
        _ccbButtonText->setString(text);
    }
}
