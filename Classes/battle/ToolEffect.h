#pragma once
// An item's effect over an icon; reports toolEffectEnded to its delegate when it ends.

#include <string>

#include "battle/EffectNode.h"

class EffectMotionEndedDelegate;

class ToolEffect : public EffectNode {
public:
    CREATE_FUNC(ToolEffect);
    // The effect of that id with the item's sound cue; the delegate may be null.
    void execMotion(int effectId, const std::string& sound, EffectMotionEndedDelegate* delegate);
};
