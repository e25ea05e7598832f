// The small touch parts: touch-through sprite, pointing hand, empty-scene button, command
// layer and first-start recommendation panel.

#include <cstring>

#include "ccb/scenebase/CCBSceneManager.h"
#include "ccb/sceneparts/CCBScenePartsFirstRecommend.h"
#include "ccb/sceneparts/CCBScenePartsPopupCommand.h"
#include "ccb/sceneparts/CCBScenePartsToEmptyButton.h"
#include "ccb/sceneparts/CCBScenePartsTouchLeading.h"
#include "ccb/sceneparts/CCBScenePartsTouchThroughSprite.h"
#include "engine/core/CCDirector.h"
#include "engine/sprites/CCSprite.h"

using namespace engine;

bool CCBScenePartsTouchThroughSprite::containsTouchLocation(CCTouch* touch) const
{
    CCNode* parent = getParent();
    const CCPoint p = parent ? parent->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
    return boundingBox().containsPoint(p);
}

void CCBScenePartsTouchThroughSprite::onEnter()
{
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, true);
    CCSprite::onEnter();
}

void CCBScenePartsTouchThroughSprite::onExit()
{
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    CCSprite::onExit();
}

bool CCBScenePartsTouchThroughSprite::ccTouchBegan(CCTouch* touch, CCEvent*)
{
    return containsTouchLocation(touch);
}

void CCBScenePartsTouchLeading::onEnter()
{
    CCNode::onEnter();
    setAnimationManager(getUserObject(), this);
}

void CCBScenePartsTouchLeading::onExit()
{
    releaseAnimationManager();
    CCNode::onExit();
}

void CCBScenePartsTouchLeading::runHand(const char* timeline)
{
    CCBAnimationManager* manager = getAnimationManager();
    setVisible(true);
    if (!manager) {
        return;
    }
    const char* running = manager->getRunningSequenceName();
    if (running && std::strcmp(running, timeline) == 0) {
        return;
    }
    manager->runAnimationsForSequenceNamed(timeline);
}

void CCBScenePartsTouchLeading::hide()
{
    if (CCBAnimationManager* manager = getAnimationManager()) {
        if (manager->getRootNode()) {
            manager->getRootNode()->stopAllActions();
        }
    }
    setVisible(false);
}

SEL_CCControlHandler CCBScenePartsToEmptyButton::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                               const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedToEmpty:", CCBScenePartsToEmptyButton::pressedToEmpty);
    return nullptr;
}

void CCBScenePartsToEmptyButton::pressedToEmpty(CCObject*, unsigned int)
{
    CCBSceneManager::sharedCCBSceneManager()->openScene("CCBSceneEmpty", nullptr, nullptr);
}

SEL_CCControlHandler CCBScenePartsPopupCommand::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                              const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressed:", CCBScenePartsPopupCommand::pressed);
    return CCBSceneHandler::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

void CCBScenePartsPopupCommand::pressed(CCObject* sender, unsigned int)
{
    if (auto* node = dynamic_cast<CCNode*>(sender)) {
        (void)node->getTag();
    }
}

CCBScenePartsFirstRecommend::~CCBScenePartsFirstRecommend() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBScenePartsFirstRecommend::boundMembers()
{
    return {
        boundMember("_ccbSpriteCharaGi", _ccbSpriteCharaGi),
        boundMember("_ccbSpriteCharaGo", _ccbSpriteCharaGo),
        boundMember("_ccbSpriteCharaSyoku", _ccbSpriteCharaSyoku),
    };
}

bool CCBScenePartsFirstRecommend::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                            CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneHandler::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

void CCBScenePartsFirstRecommend::onEnter()
{
    CCNode::onEnter();
    setAnimationManager(getUserObject(), this);
}

void CCBScenePartsFirstRecommend::onExit()
{
    releaseAnimationManager();
    CCNode::onExit();
}

void CCBScenePartsFirstRecommend::refresh(int kind)
{
    int shown;
    switch (kind) {
    case 0:
    case 3: shown = 0; break;
    case 1: shown = 1; break;
    case 2:
    case -1: shown = 2; break;
    default: return;
    }
    CCSprite* sprites[] = {_ccbSpriteCharaGi, _ccbSpriteCharaGo, _ccbSpriteCharaSyoku};
    for (int i = 0; i < 3; ++i) {
        if (sprites[i]) {
            sprites[i]->setVisible(i == shown);
        }
    }
}
