#include "ccb/sceneparts/CCBScenePartsLoginStamp.h"

#include <cstdint>

#include "ccb/scenebase/SceneServices.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/sprites/CCSprite.h"
#include "sprite/CCSpriteMonsterIcon.h"
#include "sprite/SpritePicture.h"

using namespace engine;

namespace {

constexpr float kMonsterIconScale = 1.3f;
constexpr float kFadeOut = 0.2f;
constexpr float kFadeInDelay = 0.1f;
constexpr float kFadeIn = 0.4f;

void fadeChildren(CCNode* holder, CCFiniteTimeAction* (*make)())
{
    CCArray* children = holder->getChildren();
    for (unsigned int i = 0; children && i < children->count(); ++i) {
        if (auto* child = dynamic_cast<CCNode*>(children->objectAtIndex(i))) {
            child->runAction(make());
        }
    }
}

} // namespace

CCBScenePartsLoginStamp::~CCBScenePartsLoginStamp() { releaseBoundMembers(boundMembers()); }

BoundMembers CCBScenePartsLoginStamp::boundMembers()
{
    return {
        boundMember("_ccbIcon", _ccbIcon),
    };
}

bool CCBScenePartsLoginStamp::onAssignCCBMemberVariable(CCObject* pTarget, const char* pMemberVariableName,
                                                        CCNode* pNode)
{
    CCB_MEMBER_TABLE_GLUE(this, boundMembers());
    return CCBSceneHandler::onAssignCCBMemberVariable(pTarget, pMemberVariableName, pNode);
}

SEL_CCControlHandler CCBScenePartsLoginStamp::onResolveCCBCCControlSelector(CCObject* pTarget,
                                                                           const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedIcon", CCBScenePartsLoginStamp::pressedIcon);
    CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedIcon:", CCBScenePartsLoginStamp::pressedIcon);
    return CCBSceneHandler::onResolveCCBCCControlSelector(pTarget, pSelectorName);
}

SEL_CallFuncN CCBScenePartsLoginStamp::onResolveCCBCCCallFuncSelector(CCObject* pTarget, const char* pSelectorName)
{
    CCB_SELECTORRESOLVER_CALLFUNC_GLUE(this, "playsound", CCBScenePartsLoginStamp::playsound);
    CCB_SELECTORRESOLVER_CALLFUNC_GLUE(this, "playsound:", CCBScenePartsLoginStamp::playsound);
    return CCBSceneHandler::onResolveCCBCCCallFuncSelector(pTarget, pSelectorName);
}

void CCBScenePartsLoginStamp::onEnter()
{
    CCNode::onEnter();
    setAnimationManager(getUserObject(), this);
}

void CCBScenePartsLoginStamp::onExit()
{
    releaseAnimationManager();
    CCNode::onExit();
}

void CCBScenePartsLoginStamp::play(const char* timeline)
{
    // Before the stamp enters the scene its manager still sits in the user object.
    CCBAnimationManager* manager = getAnimationManager();
    if (!manager) {
        manager = dynamic_cast<CCBAnimationManager*>(getUserObject());
    }
    if (manager) {
        manager->runAnimationsForSequenceNamedTweenDuration(timeline, 0.f);
    }
}

int CCBScenePartsLoginStamp::getKind() const { return static_cast<int>(reinterpret_cast<intptr_t>(getUserData())); }

void CCBScenePartsLoginStamp::setKind(int kind) { setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(kind))); }

std::string CCBScenePartsLoginStamp::blankPicture(const std::string& path)
{
    const std::string::size_type dot = path.rfind(".png");
    return dot == std::string::npos ? path : path.substr(0, dot) + "_blank" + path.substr(dot);
}

CCNode* CCBScenePartsLoginStamp::createRewardMonsterIcon(int monsterId, bool dark)
{
    CCSpriteMonsterIcon* icon = CCSpriteMonsterIcon::createWithId(monsterId);
    if (!icon) {
        return nullptr;
    }
    icon->setVisible(true);
    icon->setNewEnabled(false);
    icon->setFavoriteEnabled(false);
    icon->setStepEnabled(false);
    icon->setScale(kMonsterIconScale);
    icon->setBlackLayerVisible(dark);
    return icon;
}

void CCBScenePartsLoginStamp::setIconImage(const char* path)
{
    if (!_ccbIcon) {
        return;
    }
    setSpritePicture(_ccbIcon, path);
    _ccbIcon->setVisible(true);
}

void CCBScenePartsLoginStamp::addMonsterIcon(int monsterId, bool dark)
{
    CCNode* icon = createRewardMonsterIcon(monsterId, dark);
    if (!_ccbIcon) {
        return;
    }
    _ccbIcon->setVisible(false);
    if (icon && _ccbIcon->getParent()) {
        icon->setPosition(_ccbIcon->getPosition());
        _ccbIcon->getParent()->addChild(icon);
    }
}

void CCBScenePartsLoginStamp::setMonsterIcon(int monsterId) { addMonsterIcon(monsterId, false); }

void CCBScenePartsLoginStamp::setDarkMonsterIcon(int monsterId) { addMonsterIcon(monsterId, true); }

void CCBScenePartsLoginStamp::alternateIcons(CCNode* first, CCNode* second)
{
    if (m_alternating || !_ccbIcon || !_ccbIcon->getParent()) {
        return;
    }
    CCNode* parent = _ccbIcon->getParent();
    m_first = CCNode::create();
    m_second = CCNode::create();
    m_first->setPosition(_ccbIcon->getPosition());
    m_second->setPosition(_ccbIcon->getPosition());
    if (first) {
        m_first->addChild(first);
    }
    if (second) {
        m_second->addChild(second);
    }
    m_first->setVisible(true);
    m_second->setVisible(false);
    _ccbIcon->setVisible(false);
    parent->addChild(m_first);
    parent->addChild(m_second);
    scheduleOnce(schedule_selector(CCBScenePartsLoginStamp::swapToSecond), kAlternateSeconds);
    m_alternating = true;
}

void CCBScenePartsLoginStamp::swap(CCNode* from, CCNode* to)
{
    fadeChildren(from, [] { return static_cast<CCFiniteTimeAction*>(CCFadeOut::create(kFadeOut)); });
    from->runAction(CCSequence::create(CCDelayTime::create(kFadeOut), CCHide::create(), nullptr));
    to->runAction(CCSequence::create(CCDelayTime::create(kFadeOut), CCShow::create(), nullptr));
    fadeChildren(to, [] {
        return static_cast<CCFiniteTimeAction*>(
            CCSequence::create(CCDelayTime::create(kFadeInDelay), CCFadeIn::create(kFadeIn), nullptr));
    });
}

void CCBScenePartsLoginStamp::swapToSecond(float)
{
    swap(m_first, m_second);
    scheduleOnce(schedule_selector(CCBScenePartsLoginStamp::swapToFirst), kAlternateSeconds);
}

void CCBScenePartsLoginStamp::swapToFirst(float)
{
    swap(m_second, m_first);
    scheduleOnce(schedule_selector(CCBScenePartsLoginStamp::swapToSecond), kAlternateSeconds);
}

void CCBScenePartsLoginStamp::pressedIcon(CCObject*, CCControlEvent)
{
    if (m_delegate) {
        m_delegate->eventTouchEnd(this);
    }
}

void CCBScenePartsLoginStamp::playsound(CCNode*) { SceneServices::playSE("se_00027"); }
