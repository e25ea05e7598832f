#pragma once
// The end of a skill's or an item's effect, reported to whoever played it.

class EffectMotionEndedDelegate {
public:
    virtual ~EffectMotionEndedDelegate() = default;
    virtual void skillEffectEnded() = 0;
    virtual void toolEffectEnded() = 0;
};
