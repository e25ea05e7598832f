#include "battle/SkillEffect.h"

#include "battle/EffectMotionEndedDelegate.h"

namespace {

constexpr int kPriestTag = 10;

} // namespace

void SkillEffect::execMotion(int effectId, const std::string& sound, EffectMotionEndedDelegate* delegate)
{
    play(effectId, sound, [delegate] {
        if (delegate) {
            delegate->skillEffectEnded();
        }
    });
}

void SkillEffect::execMotionPriest(EffectMotionEndedDelegate* delegate)
{
    removeChildByTag(kPriestTag);
    addChild(engine::CCNode::create(), 1, kPriestTag);
    execMotion(0, "", delegate);
}
