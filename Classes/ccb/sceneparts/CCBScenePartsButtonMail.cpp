#include "ccb/sceneparts/CCBScenePartsButtonMail.h"

#include <cstring>

#include "ccb/obj/BoundMembers.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "ccb/scenebase/CCBSceneManager.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelBMFont.h"
#include "engine/labels/CCLabelTTF.h"
#include "engine/sprites/CCSprite.h"

using namespace engine;

const char* const CCBScenePartsButtonMail::kFile = "interface/sceneparts/CCBScenePartsButtonMail.ccbi";

namespace {

using boundmembers::setShown;

void touch(CCControlButton* button, bool enabled)
{
    if (button) {
        button->setTouchEnabled(enabled);
    }
}

} // namespace

CCBScenePartsButtonMail::~CCBScenePartsButtonMail() { releaseBoundMembers(boundMembers()); }

CCBScenePartsButtonMail* CCBScenePartsButtonMail::readFile()
{
    return dynamic_cast<CCBScenePartsButtonMail*>(CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(kFile));
}

BoundMembers CCBScenePartsButtonMail::boundMembers()
{
    return {
        boundMember("_ccbThumbnail", _ccbThumbnail),
        boundMember("_ccbMail", _ccbMail),
        boundMember("_ccbButton", _ccbButton),
        boundMember("_ccbButtonReadAgain", _ccbButtonReadAgain),
        boundMember("_ccbButtonTouchAdjust", _ccbButtonTouchAdjust),
        boundMember("_ccbTextReception", _ccbTextReception),
        boundMember("_ccbTextReadAgain", _ccbTextReadAgain),
        boundMember("_ccbJikan", _ccbJikan),
        boundMember("_ccbJikanText", _ccbJikanText),
        boundMember("_ccbUserName", _ccbUserName),
        boundMember("_ccbMessage", _ccbMessage),
        boundMember("_ccbRecognition", _ccbRecognition),
        boundMember("_ccbUserRankRec", _ccbUserRankRec),
        boundMember("_ccbTime", _ccbTime),
        boundMember("_ccbTimeText", _ccbTimeText),
        boundMember("_ccbUserNameRec", _ccbUserNameRec),
        boundMember("_ccbButtonAccept", _ccbButtonAccept),
        boundMember("_ccbButtonDeny", _ccbButtonDeny),
        boundMember("m_ccbNewNode", m_ccbNewNode),
        boundMember("m_ccbNewObj", m_ccbNewObj),
        boundMember("_ccbLetterPanel", _ccbLetterPanel),
        boundMember("_ccbLetterPanelMask", _ccbLetterPanelMask),
    };
}

bool CCBScenePartsButtonMail::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                        CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return false;
}

SEL_CCControlHandler CCBScenePartsButtonMail::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                           const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedButton:", CCBScenePartsButtonMail::pressedButton);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedOK:", CCBScenePartsButtonMail::pressedButtonOK);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedNG:", CCBScenePartsButtonMail::pressedButtonNG);
    return nullptr;
}

void CCBScenePartsButtonMail::initFromButtonType(int type, bool unread)
{
    m_buttonType = type;
    if (isMail()) {
        setShown(_ccbMail, true);
        setShown(_ccbButton, unread);
        setShown(_ccbTextReception, unread);
        setShown(_ccbButtonReadAgain, !unread);
        setShown(_ccbTextReadAgain, !unread);
        if (_ccbButtonTouchAdjust) {
            _ccbButtonTouchAdjust->setOpacity(0);
        }
        setShown(_ccbRecognition, false);
        setButtonsTouchEnabled(true, unread);
        touch(_ccbButtonAccept, false);
        touch(_ccbButtonDeny, false);
    } else if (type == 3) {
        setShown(_ccbMail, false);
        setShown(_ccbTextReception, false);
        setShown(_ccbTextReadAgain, false);
        setShown(_ccbRecognition, true);
        touch(_ccbButton, false);
        touch(_ccbButtonReadAgain, false);
        touch(_ccbButtonAccept, true);
        touch(_ccbButtonDeny, true);
    }
}

void CCBScenePartsButtonMail::setButtonsTouchEnabled(bool enabled)
{
    if (isMail()) {
        touch(_ccbButton, enabled);
    } else if (m_buttonType == 3) {
        touch(_ccbButtonAccept, enabled);
        touch(_ccbButtonDeny, enabled);
    }
}

void CCBScenePartsButtonMail::setButtonsTouchEnabled(bool enabled, bool unread)
{
    if (isMail()) {
        touch(_ccbButton, unread ? enabled : !enabled);
        touch(_ccbButtonReadAgain, unread ? !enabled : enabled);
    } else if (m_buttonType == 3) {
        touch(_ccbButtonAccept, enabled);
        touch(_ccbButtonDeny, enabled);
    }
}

void CCBScenePartsButtonMail::decide(Decision decision)
{
    m_decision = decision;
    if (m_delegate) {
        m_delegate->pressedListButton(this);
    }
}

void CCBScenePartsButtonMail::pressedButtonOK(CCObject*, unsigned int) { decide(kDecisionAccept); }
void CCBScenePartsButtonMail::pressedButtonNG(CCObject*, unsigned int) { decide(kDecisionDeny); }
