#include "battle/BattleCharacterAnim.h"

#include "battle/BattleCharacterDelegate.h"
#include "battle/CharacterManager.h"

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

bool BattleCharacterAnim::initialize(int monsterKind, bool touchable)
{
    m_fileName = CharacterManager::sharedCharacterManager()->getAnimCCBFileName(monsterKind);
    m_touchable = touchable;
    return true;
}

void BattleCharacterAnim::releaseDelegate()
{
    m_touchDelegate = nullptr;
    unschedule(kMotionKey);
    removeFromParent();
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

void BattleCharacterAnim::execMotion(int motion, BattleCharacterDelegate* delegate)
{
    m_motion = motion;
    unschedule(kMotionKey);
    schedule([this, motion, delegate](float) {
        m_motion = 0;
        if (delegate) {
            delegate->motionEnded(motion);
        }
    }, kMotionKey, 0.f, 0, motionDuration(motion));
}

engine::CCPoint BattleCharacterAnim::getEffectPosition(int kind) const
{
    const engine::CCSize& size = getContentSize();
    return kind == 1 ? engine::CCPoint(0.f, size.height) : engine::CCPoint(0.f, size.height / 2);
}
