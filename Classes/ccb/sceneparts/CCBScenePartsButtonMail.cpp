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

// Every bound member, named in the file as in the class.
#define MAIL_ROW_MEMBERS(X)                                                                                  \
    X(CCNode, _ccbThumbnail) X(CCNode, _ccbMail) X(CCControlButton, _ccbButton)                              \
    X(CCControlButton, _ccbButtonReadAgain) X(CCControlButton, _ccbButtonTouchAdjust)                        \
    X(CCLabelBMFont, _ccbTextReception) X(CCLabelBMFont, _ccbTextReadAgain) X(CCLabelBMFont, _ccbJikan)      \
    X(CCLabelBMFont, _ccbJikanText) X(CCLabelBMFont, _ccbUserName) X(CCLabelTTF, _ccbMessage)                \
    X(CCNode, _ccbRecognition) X(CCLabelBMFont, _ccbUserRankRec) X(CCLabelBMFont, _ccbTime)                  \
    X(CCLabelBMFont, _ccbTimeText) X(CCLabelBMFont, _ccbUserNameRec) X(CCControlButton, _ccbButtonAccept)    \
    X(CCControlButton, _ccbButtonDeny) X(CCNode, m_ccbNewNode) X(CCNode, m_ccbNewObj)                        \
    X(CCSprite, _ccbLetterPanel) X(CCSprite, _ccbLetterPanelMask)

namespace {

using boundmembers::setShown;


void touch(CCControlButton* button, bool enabled)
{
    if (button) {
        button->setTouchEnabled(enabled);
    }
}

} // namespace

CCBScenePartsButtonMail::~CCBScenePartsButtonMail()
{
#define RELEASE_MEMBER(TYPE, NAME) CC_SAFE_RELEASE(NAME);
    MAIL_ROW_MEMBERS(RELEASE_MEMBER)
#undef RELEASE_MEMBER
}

CCBScenePartsButtonMail* CCBScenePartsButtonMail::readFile()
{
    return dynamic_cast<CCBScenePartsButtonMail*>(CCBSceneManager::sharedCCBSceneManager()->readCCBFromFile(kFile));
}

bool CCBScenePartsButtonMail::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                        CCNode* pNode)
{
#define BIND_MEMBER(TYPE, NAME) CCB_SCENE_MEMBER_GLUE(this, #NAME, TYPE, NAME)
    MAIL_ROW_MEMBERS(BIND_MEMBER)
#undef BIND_MEMBER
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
