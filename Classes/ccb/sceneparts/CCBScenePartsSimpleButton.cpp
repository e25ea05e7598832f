#include "ccb/sceneparts/CCBScenePartsSimpleButton.h"

#include <cstring>

#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"

using namespace engine;

CCBScenePartsSimpleButton::~CCBScenePartsSimpleButton()
{
    CC_SAFE_RELEASE(_ccbButton);
    CC_SAFE_RELEASE(_ccbButtonText);
}

bool CCBScenePartsSimpleButton::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                          CCNode* pNode)
{
    CCB_SCENE_MEMBER_GLUE(this, "_ccbButton", CCControlButton, _ccbButton);
    CCB_SCENE_MEMBER_GLUE(this, "_ccbButtonText", CCLabelBMFont, _ccbButtonText);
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
