#pragma once
// Ease wrappers: run an inner interval action with its time bent by a curve. They end with the
// inner action's exact end value.

#include "engine/actions/CCActionInterval.h"

namespace engine {

class CCActionEase : public CCActionInterval {
public:
    ~CCActionEase() override;
    bool initWithAction(CCActionInterval* action);
    CCActionInterval* getInnerAction() const { return m_pInner; }

    void startWithTarget(CCNode* target) override;
    void stop() override;
    void update(float t) override { m_pInner->update(ease(t)); }

protected:
    virtual float ease(float t) const { return t; }
    CCActionInterval* m_pInner = nullptr;
};

class CCEaseRateAction : public CCActionEase {
public:
    bool initWithAction(CCActionInterval* action, float rate);
    float getRate() const { return m_fRate; }
    void setRate(float rate) { m_fRate = rate; }

protected:
    float m_fRate = 1.f;
};

// t^rate.
class CCEaseIn : public CCEaseRateAction {
public:
    static CCEaseIn* create(CCActionInterval* action, float rate);

protected:
    float ease(float t) const override;
};

// t^(1/rate).
class CCEaseOut : public CCEaseRateAction {
public:
    static CCEaseOut* create(CCActionInterval* action, float rate);

protected:
    float ease(float t) const override;
};

// Ease in for the first half, ease out for the second.
class CCEaseInOut : public CCEaseRateAction {
public:
    static CCEaseInOut* create(CCActionInterval* action, float rate);

protected:
    float ease(float t) const override;
};

} // namespace engine
