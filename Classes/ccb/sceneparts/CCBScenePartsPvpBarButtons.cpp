#include "ccb/sceneparts/CCBScenePartsPvpBarButtons.h"

#include <cstring>

#include "ccb/scenebase/SceneServices.h"
#include "engine/ccb/CCBAnimationManager.h"
#include "engine/extensions/CCControlButton.h"
#include "engine/labels/CCLabelTTF.h"

using namespace engine;

namespace {
const ccColor3B kSelected = {255, 255, 0};
const ccColor3B kUnselected = {255, 255, 255};
} // namespace

CCBScenePartsPvpBarButtons::~CCBScenePartsPvpBarButtons() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBScenePartsPvpBarButtons::boundMembers()
{
    return {
        boundMember("_ccbTextLeft", _ccbTextLeft),
        boundMember("_ccbTextRight", _ccbTextRight),
        boundMember("_ccbButtonLeft", _ccbButtonLeft),
        boundMember("_ccbButtonRight", _ccbButtonRight),
    };
}

bool CCBScenePartsPvpBarButtons::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                           CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneHandler::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

SEL_CCControlHandler CCBScenePartsPvpBarButtons::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                              const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedLeftButton:", CCBScenePartsPvpBarButtons::pressedLeftButton);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedRightButton:", CCBScenePartsPvpBarButtons::pressedRightButton);
    return CCBSceneHandler::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

void CCBScenePartsPvpBarButtons::completedAnimationSequenceNamed(const char* name)
{
    CCBSceneHandler::completedAnimationSequenceNamed(name);
    if (name && std::strcmp(name, "SceneIn") == 0) {
        m_isInFinished = true;
    }
}

void CCBScenePartsPvpBarButtons::onEnter()
{
    CCLayer::onEnter();
    setAnimationManager(getUserObject(), this);
    initButton();
}

void CCBScenePartsPvpBarButtons::onExit()
{
    releaseAnimationManager();
    CCLayer::onExit();
}

void CCBScenePartsPvpBarButtons::initButton()
{
    if (_ccbButtonLeft) {
        _ccbButtonLeft->setEnabled(false);
    }
    if (_ccbButtonRight) {
        _ccbButtonRight->setEnabled(true);
    }
    if (_ccbTextLeft) {
        _ccbTextLeft->setColor(kSelected);
    }
    if (_ccbTextRight) {
        _ccbTextRight->setColor(kUnselected);
    }
}

void CCBScenePartsPvpBarButtons::select(bool right)
{
    if (!m_isSilent) {
        SceneServices::playSE("se_00001");
    }
    if (_ccbButtonLeft) {
        _ccbButtonLeft->setEnabled(right);
    }
    if (_ccbButtonRight) {
        _ccbButtonRight->setEnabled(!right);
    }
    if (_ccbTextLeft) {
        _ccbTextLeft->setColor(right ? kUnselected : kSelected);
    }
    if (_ccbTextRight) {
        _ccbTextRight->setColor(right ? kSelected : kUnselected);
    }
}

void CCBScenePartsPvpBarButtons::pressedLeftButton(CCObject* sender, CCControlEvent event)
{
    select(false);
    if (m_delegate) {
        m_delegate->pressedLeftButton(sender, event);
    }
}

void CCBScenePartsPvpBarButtons::pressedRightButton(CCObject* sender, CCControlEvent event)
{
    select(true);
    if (m_delegate) {
        m_delegate->pressedRightButton(sender, event);
    }
}

void CCBScenePartsPvpBarButtons::setTextLeft(const std::string& text)
{
    if (_ccbTextLeft) {
        _ccbTextLeft->setString(text.c_str());
    }
}

void CCBScenePartsPvpBarButtons::setTextRight(const std::string& text)
{
    if (_ccbTextRight) {
        _ccbTextRight->setString(text.c_str());
    }
}

void CCBScenePartsPvpBarButtons::run(const char* timeline)
{
    if (getAnimationManager()) {
        getAnimationManager()->runAnimationsForSequenceNamed(timeline);
    }
}
