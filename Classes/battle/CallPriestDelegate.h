#pragma once
// What the priest's revival window reports to the battle scene, in this order of slots.

class CallPriestDelegate {
public:
    virtual ~CallPriestDelegate() = default;
    virtual void priestCancelEvent() = 0;
    virtual void priestSelectTargetEvent() = 0;
    // The revival is done: the scene starts the battle again.
    virtual void priestCompleteEvent() = 0;
    virtual void backToSelectEvent() = 0;
};
