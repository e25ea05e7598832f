#include "battle/BattleCharacterAnim.h"

#include <cstring>

#include "battle/BattleCharacterDelegate.h"
#include "battle/CharacterManager.h"
#include "battle/CharacterTouchDelegate.h"
#include "engine/ccb/CCBReader.h"
#include "engine/ccb/CCNodeLoaderLibrary.h"
#include "engine/core/CCDirector.h"
#include "engine/platform/CCFileUtils.h"

namespace {

const char* kMotionKey = "motion";

} // namespace

BattleCharacterAnim* BattleCharacterAnim::create()
{
    auto* anim = new BattleCharacterAnim();
    anim->init();
    anim->autorelease();
    return anim;
}

BattleCharacterAnim::~BattleCharacterAnim()
{
    if (engine::CCBAnimationManager* manager = animationManager()) {
        manager->setDelegate(nullptr);
    }
}

bool BattleCharacterAnim::initialize(int monsterKind, bool touchable)
{
    m_fileName = CharacterManager::sharedCharacterManager()->getAnimCCBFileName(monsterKind);
    m_touchable = touchable;
    if (m_body) {
        m_body->removeFromParent();
        m_body = nullptr;
    }
    engine::CCFileUtils* files = engine::CCFileUtils::sharedFileUtils();
    if (files->isFileExist(files->fullPathForFilename(m_fileName.c_str()))) {
        auto* reader = new engine::CCBReader(engine::CCNodeLoaderLibrary::sharedCCNodeLoaderLibrary());
        m_body = reader->readNodeGraphFromFile(m_fileName.c_str());
        reader->release();
    }
    if (m_body) {
        addChild(m_body);
        setContentSize(m_body->getContentSize());
        if (engine::CCBAnimationManager* manager = animationManager()) {
            manager->setDelegate(this);
        }
    }
    return true;
}

engine::CCBAnimationManager* BattleCharacterAnim::animationManager() const
{
    return m_body ? dynamic_cast<engine::CCBAnimationManager*>(m_body->getUserObject()) : nullptr;
}

void BattleCharacterAnim::setTouchDelegate(CharacterTouchDelegate* delegate, engine::CCNode* reported)
{
    m_touchDelegate = delegate;
    m_touchReported = reported;
}

void BattleCharacterAnim::releaseDelegate()
{
    m_touchDelegate = nullptr;
    m_touchReported = nullptr;
    stopMotion();
    removeFromParent();
}

void BattleCharacterAnim::stopMotion()
{
    m_motionDelegate = nullptr;
    unschedule(kMotionKey);
}

float BattleCharacterAnim::motionDuration(int motion)
{
    switch (motion) {
    case 1: case 9: return 0.5f;   // attack
    case 2: return 0.6f;           // skill casting
    case 5: return 0.5f;           // escape
    case 6: case 11: return 1.0f;  // fellow
    default: return 0.2f;
    }
}

const char* BattleCharacterAnim::motionName(int motion)
{
    switch (motion) {
    case 0: return "wait";
    case 1: return "attack1";
    case 2: return "skill1";
    case 5: return "escape";
    case 6: return "fellow";
    case 8: return "initiation_wait";
    case 9: return "initiation_attack1";
    case 11: return "fellow2";
    default: return "";
    }
}

void BattleCharacterAnim::execMotion(int motion, BattleCharacterDelegate* delegate)
{
    m_motion = motion;
    m_motionDelegate = delegate;
    unschedule(kMotionKey);
    engine::CCBAnimationManager* manager = animationManager();
    const char* name = motionName(motion);
    if (manager && *name && manager->hasSequenceNamed(name)) {
        manager->runAnimationsForSequenceNamed(name);
        return;
    }
    schedule([this, motion](float) { endMotion(motion); }, kMotionKey, 0.f, 0, motionDuration(motion));
}

void BattleCharacterAnim::completedAnimationSequenceNamed(const char* name)
{
    if (name && std::strcmp(name, motionName(m_motion)) == 0) {
        endMotion(m_motion);
    }
}

void BattleCharacterAnim::endMotion(int motion)
{
    BattleCharacterDelegate* delegate = m_motionDelegate;
    m_motion = 0;
    m_motionDelegate = nullptr;
    if (delegate) {
        delegate->motionEnded(motion);
    }
}

engine::CCPoint BattleCharacterAnim::getEffectPosition(int kind) const
{
    const engine::CCSize& size = getContentSize();
    return kind == 1 ? engine::CCPoint(0.f, size.height) : engine::CCPoint(0.f, size.height / 2);
}

// ---- Touches ----

void BattleCharacterAnim::onEnter()
{
    engine::CCNode::onEnter();
    if (m_touchable && !m_registered) {
        engine::CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
        m_registered = true;
    }
}

void BattleCharacterAnim::onExit()
{
    if (m_registered) {
        engine::CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
        m_registered = false;
    }
    engine::CCNode::onExit();
}

bool BattleCharacterAnim::isTouchOn(engine::CCTouch* touch) const
{
    const engine::CCSize& size = getContentSize();
    engine::CCPoint p = convertTouchToNodeSpace(touch);
    return isVisible() && p.x >= 0 && p.y >= 0 && p.x <= size.width && p.y <= size.height;
}

bool BattleCharacterAnim::ccTouchBegan(engine::CCTouch* touch, engine::CCEvent*)
{
    return m_touchDelegate && isTouchOn(touch);
}

void BattleCharacterAnim::ccTouchEnded(engine::CCTouch* touch, engine::CCEvent*)
{
    if (m_touchDelegate && isTouchOn(touch)) {
        m_touchDelegate->characterTouchEnded(m_touchReported ? m_touchReported : this);
    }
}
