#pragma once
// A skill's effect over a combatant or an icon, and the priest's revival effect; each reports
// skillEffectEnded to its delegate when it ends.

#include <string>

#include "battle/EffectNode.h"

class EffectMotionEndedDelegate;

class SkillEffect : public EffectNode {
public:
    CREATE_FUNC(SkillEffect);
    // The effect of that id with its sound; the delegate may be null.
    void execMotion(int effectId, const std::string& sound, EffectMotionEndedDelegate* delegate);
    // The priest's effect, added as a child (z 1, tag 10).
    void execMotionPriest(EffectMotionEndedDelegate* delegate);
};
