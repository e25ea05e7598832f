#include "battle/ToolEffect.h"

#include "battle/EffectMotionEndedDelegate.h"

void ToolEffect::execMotion(int effectId, const std::string& sound, EffectMotionEndedDelegate* delegate)
{
    play(effectId, sound, [delegate] {
        if (delegate) {
            delegate->toolEffectEnded();
        }
    });
}
