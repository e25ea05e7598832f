#include "engine/actions/CCActionEase.h"

#include "engine/actions/CCTweenFunction.h"
#include "engine/sprites/InitAndAutorelease.h"

namespace engine {

namespace {
template <class T>
T* createEase(CCActionInterval* action, float rate)
{
    return initAndAutorelease<T>([&](T* e) { return e->initWithAction(action, rate); });
}
} // namespace

CCActionEase::~CCActionEase()
{
    if (m_pInner) {
        releaseChild(this, m_pInner);
    }
}

bool CCActionEase::initWithAction(CCActionInterval* action)
{
    if (!action) {
        return false;
    }
    action->retain();
    m_pInner = action;
    return initWithDuration(action->getDuration());
}

void CCActionEase::startWithTarget(CCNode* target)
{
    CCActionInterval::startWithTarget(target);
    startChild(this, m_pInner, target);
}

void CCActionEase::stop()
{
    m_pInner->stop();
    CCActionInterval::stop();
}

bool CCEaseRateAction::initWithAction(CCActionInterval* action, float rate)
{
    m_fRate = rate;
    return CCActionEase::initWithAction(action);
}

CCEaseIn* CCEaseIn::create(CCActionInterval* action, float rate) { return createEase<CCEaseIn>(action, rate); }

float CCEaseIn::ease(float t) const { return tweenfunc::easeIn(t, m_fRate); }

CCEaseOut* CCEaseOut::create(CCActionInterval* action, float rate) { return createEase<CCEaseOut>(action, rate); }

float CCEaseOut::ease(float t) const { return tweenfunc::easeOut(t, m_fRate); }

CCEaseInOut* CCEaseInOut::create(CCActionInterval* action, float rate)
{
    return createEase<CCEaseInOut>(action, rate);
}

float CCEaseInOut::ease(float t) const { return tweenfunc::easeInOut(t, m_fRate); }

} // namespace engine
