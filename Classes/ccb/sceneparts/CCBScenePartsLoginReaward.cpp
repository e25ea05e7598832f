#include "ccb/sceneparts/CCBScenePartsLoginReaward.h"

#include "ccb/sceneparts/CCBScenePartsLoginReawardNext.h"
#include "ccb/sceneparts/CCBScenePartsLoginStamp.h"
#include "engine/sprites/CCSprite.h"
#include "sprite/SpritePicture.h"

using namespace engine;

LoginRewardPop::~LoginRewardPop() { releaseBoundMembers(boundMembers()); }

BoundMembers LoginRewardPop::boundMembers()
{
    return {
        boundMember("_ccbIcon", _ccbIcon),
    };
}

bool LoginRewardPop::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName, CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneHandler::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void LoginRewardPop::onEnter()
{
    CCNode::onEnter();
    setAnimationManager(getUserObject(), this);
    setVisible(false);
}

void LoginRewardPop::onExit()
{
    releaseAnimationManager();
    CCNode::onExit();
}

CCNode* LoginRewardPop::getMonsterIcon() const
{
    return _ccbIcon && _ccbIcon->getParent() ? _ccbIcon->getParent()->getChildByTag(kMonsterTag) : nullptr;
}

void LoginRewardPop::removeMonsterIcon()
{
    if (CCNode* icon = getMonsterIcon()) {
        icon->removeFromParentAndCleanup(true);
    }
}

void LoginRewardPop::popIn()
{
    setVisible(true);
    if (getAnimationManager()) {
        getAnimationManager()->runAnimationsForSequenceNamedTweenDuration("SceneIn", 0.f);
    }
    m_hidden = false;
}

void LoginRewardPop::show(const char* path)
{
    removeMonsterIcon();
    if (_ccbIcon) {
        _ccbIcon->setVisible(true);
        setSpritePicture(_ccbIcon, path);
    }
    popIn();
}

void LoginRewardPop::show(int monsterId)
{
    removeMonsterIcon();
    if (_ccbIcon) {
        _ccbIcon->setVisible(false);
        CCNode* icon = CCBScenePartsLoginStamp::createRewardMonsterIcon(monsterId, false);
        if (icon && _ccbIcon->getParent()) {
            icon->setPosition(_ccbIcon->getPosition());
            _ccbIcon->getParent()->addChild(icon, 1, kMonsterTag);
        }
    }
    popIn();
}

void LoginRewardPop::hide()
{
    if (m_hidden) {
        return;
    }
    if (getAnimationManager()) {
        getAnimationManager()->runAnimationsForSequenceNamedTweenDuration("SceneOut", 0.f);
    }
    m_hidden = true;
}

void CCBScenePartsLoginReawardNext::hide()
{
    removeMonsterIcon();
    LoginRewardPop::hide();
}
