#include "engine/actions/CCActionInterval.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>

#include "engine/core/CCDirector.h"
#include "engine/core/CCNode.h"
#include "engine/core/CCProtocols.h"
#include "engine/sprites/InitAndAutorelease.h"

namespace engine {

namespace {
// Ends and boundaries are reached within this much of their time, so float steps that sum to
// just under a boundary do not slip a whole frame.
constexpr double kTimeEpsilon = 1e-6;
constexpr int kMaxRunsPerStep = 10000;

double timeEpsilon(double duration) { return kTimeEpsilon * std::max(1.0, duration); }

float lerpTo(float from, float to, float t) { return t >= 1.f ? to : from + (to - from) * t; }

CCPoint lerpTo(const CCPoint& from, const CCPoint& to, float t)
{
    return CCPoint(lerpTo(from.x, to.x, t), lerpTo(from.y, to.y, t));
}

GLubyte lerpTo(GLubyte from, GLubyte to, float t)
{
    return t >= 1.f ? to : static_cast<GLubyte>(from + (static_cast<float>(to) - from) * t);
}

float clamp01(double t) { return static_cast<float>(std::min(1.0, std::max(0.0, t))); }

// The outermost action of a composite chain, which is the one the manager runs.
const CCAction* rootAction(const CCAction* action)
{
    for (;;) {
        auto* interval = dynamic_cast<const CCActionInterval*>(action);
        if (!interval || !interval->getParentAction()) {
            return action;
        }
        action = interval->getParentAction();
    }
}

bool rootStillRuns(const CCAction* action)
{
    return CCDirector::sharedDirector()->getActionManager()->isActionRunning(rootAction(action));
}

std::vector<CCFiniteTimeAction*> listOf(CCFiniteTimeAction* first, va_list args)
{
    std::vector<CCFiniteTimeAction*> actions;
    for (CCFiniteTimeAction* a = first; a; a = va_arg(args, CCFiniteTimeAction*)) {
        actions.push_back(a);
    }
    return actions;
}

std::vector<CCFiniteTimeAction*> listOf(CCArray* array)
{
    std::vector<CCFiniteTimeAction*> actions;
    if (array) {
        for (CCObject* o : *array) {
            if (auto* a = dynamic_cast<CCFiniteTimeAction*>(o)) {
                actions.push_back(a);
            }
        }
    }
    return actions;
}

void releaseAll(const CCAction* parent, std::vector<CCFiniteTimeAction*>& actions)
{
    for (CCFiniteTimeAction* a : actions) {
        CCActionInterval::releaseChild(parent, a);
    }
    actions.clear();
}

CCRGBAProtocol* colourOf(CCNode* target) { return dynamic_cast<CCRGBAProtocol*>(target); }
} // namespace

// ---------------------------------------------------------------------------

bool CCActionInterval::initWithDuration(float duration)
{
    m_fDuration = std::max(0.f, duration);
    return true;
}

bool CCActionInterval::isDone() { return m_elapsed + timeEpsilon(m_fDuration) >= m_fDuration; }

void CCActionInterval::startWithTarget(CCNode* target)
{
    CCFiniteTimeAction::startWithTarget(target);
    m_elapsed = 0.0;
    ++m_uRunSerial;
    m_pParentAction = nullptr;
}

void CCActionInterval::step(float dt)
{
    m_elapsed += dt;
    update(isDone() ? 1.f : clamp01(m_elapsed / m_fDuration));
}

void CCActionInterval::startChild(CCAction* parent, CCFiniteTimeAction* child, CCNode* target)
{
    child->startWithTarget(target);
    if (auto* interval = dynamic_cast<CCActionInterval*>(child)) {
        interval->m_pParentAction = parent;
    }
}

void CCActionInterval::releaseChild(const CCAction* parent, CCFiniteTimeAction* child)
{
    if (auto* interval = dynamic_cast<CCActionInterval*>(child); interval && interval->m_pParentAction == parent) {
        interval->m_pParentAction = nullptr;
    }
    child->release();
}

bool CCActionInterval::runInterrupted(unsigned int serial) const
{
    return serial != m_uRunSerial || !rootStillRuns(this);
}

// ---------------------------------------------------------------------------

template <class Derived>
CCActionList<Derived>::~CCActionList()
{
    releaseAll(this, m_actions);
}

template <class Derived>
Derived* CCActionList<Derived>::create(CCFiniteTimeAction* first, ...)
{
    va_list args;
    va_start(args, first);
    std::vector<CCFiniteTimeAction*> actions = listOf(first, args);
    va_end(args);
    return initAndAutorelease<Derived>([&](Derived* a) { return a->initWithActions(actions); });
}

template <class Derived>
Derived* CCActionList<Derived>::create(CCArray* actions)
{
    std::vector<CCFiniteTimeAction*> list = listOf(actions);
    return initAndAutorelease<Derived>([&](Derived* a) { return a->initWithActions(list); });
}

template <class Derived>
Derived* CCActionList<Derived>::createWithTwoActions(CCFiniteTimeAction* one, CCFiniteTimeAction* two)
{
    return initAndAutorelease<Derived>([&](Derived* a) { return one && two && a->initWithActions({one, two}); });
}

template <class Derived>
bool CCActionList<Derived>::initWithActions(const std::vector<CCFiniteTimeAction*>& actions)
{
    if (actions.empty() || !m_actions.empty()) {
        return false;
    }
    for (CCFiniteTimeAction* a : actions) {
        a->retain();
        m_actions.push_back(a);
    }
    return CCActionInterval::initWithDuration(layOut());
}

template class CCActionList<CCSequence>;
template class CCActionList<CCSpawn>;

// ---------------------------------------------------------------------------

float CCSequence::layOut()
{
    double end = 0.0;
    for (CCFiniteTimeAction* a : m_actions) {
        end += a->getDuration();
        m_ends.push_back(end);
    }
    return static_cast<float>(end);
}

void CCSequence::startWithTarget(CCNode* target)
{
    CCActionInterval::startWithTarget(target);
    m_next = 0;
    m_bNextStarted = false;
}

void CCSequence::stop()
{
    if (m_next < m_actions.size() && m_bNextStarted) {
        m_actions[m_next]->stop();
    }
    CCActionInterval::stop();
}

void CCSequence::update(float t)
{
    const unsigned int serial = m_uRunSerial;
    const bool atEnd = t >= 1.f;
    const double now = static_cast<double>(t) * m_fDuration;
    const double epsilon = timeEpsilon(m_fDuration);
    // Every child whose end has been reached finishes, in order, before the current one moves.
    while (m_next < m_actions.size()) {
        CCFiniteTimeAction* child = m_actions[m_next];
        const double start = m_next ? m_ends[m_next - 1] : 0.0;
        const double end = m_ends[m_next];
        if (!m_bNextStarted) {
            if (!atEnd && now + epsilon < end && now <= start) {
                return;
            }
            startChild(this, child, m_pTarget);
            m_bNextStarted = true;
        }
        if (!atEnd && now + epsilon < end) {
            child->update(clamp01((now - start) / (end - start)));
            return;
        }
        child->update(1.f);
        if (runInterrupted(serial)) {
            return;
        }
        child->stop();
        ++m_next;
        m_bNextStarted = false;
    }
}

// ---------------------------------------------------------------------------

float CCSpawn::layOut()
{
    float longest = 0.f;
    for (CCFiniteTimeAction* a : m_actions) {
        longest = std::max(longest, a->getDuration());
    }
    m_finished.assign(m_actions.size(), false);
    return longest;
}

void CCSpawn::startWithTarget(CCNode* target)
{
    CCActionInterval::startWithTarget(target);
    m_finished.assign(m_actions.size(), false);
    for (CCFiniteTimeAction* a : m_actions) {
        startChild(this, a, target);
    }
}

void CCSpawn::stop()
{
    for (size_t i = 0; i < m_actions.size(); ++i) {
        if (!m_finished[i]) {
            m_actions[i]->stop();
        }
    }
    CCActionInterval::stop();
}

void CCSpawn::update(float t)
{
    const unsigned int serial = m_uRunSerial;
    const double now = static_cast<double>(t) * m_fDuration;
    for (size_t i = 0; i < m_actions.size(); ++i) {
        if (m_finished[i]) {
            continue;
        }
        CCFiniteTimeAction* child = m_actions[i];
        const double d = child->getDuration();
        const bool ends = t >= 1.f || now + timeEpsilon(d) >= d;
        child->update(ends ? 1.f : clamp01(now / d));
        if (runInterrupted(serial)) {
            return;
        }
        if (ends) {
            m_finished[i] = true;
            child->stop();
        }
    }
}

// ---------------------------------------------------------------------------

CCRepeat::~CCRepeat()
{
    if (m_pInner) {
        releaseChild(this, m_pInner);
    }
}

CCRepeat* CCRepeat::create(CCFiniteTimeAction* action, unsigned int times)
{
    return initAndAutorelease<CCRepeat>([&](CCRepeat* r) { return r->initWithAction(action, times); });
}

bool CCRepeat::initWithAction(CCFiniteTimeAction* action, unsigned int times)
{
    if (!action) {
        return false;
    }
    action->retain();
    m_pInner = action;
    m_uTimes = times;
    return CCActionInterval::initWithDuration(action->getDuration() * static_cast<float>(times));
}

void CCRepeat::startWithTarget(CCNode* target)
{
    CCActionInterval::startWithTarget(target);
    m_uDone = 0;
    if (m_uTimes > 0) {
        startChild(this, m_pInner, target);
    }
}

void CCRepeat::stop()
{
    if (m_uDone < m_uTimes) {
        m_pInner->stop();
    }
    CCActionInterval::stop();
}

void CCRepeat::update(float t)
{
    const unsigned int serial = m_uRunSerial;
    const bool atEnd = t >= 1.f;
    const double now = static_cast<double>(t) * m_fDuration;
    const double each = m_pInner->getDuration();
    const double epsilon = timeEpsilon(m_fDuration);
    while (m_uDone < m_uTimes) {
        const double runStart = each * m_uDone;
        if (!atEnd && now + epsilon < runStart + each) {
            m_pInner->update(clamp01((now - runStart) / each));
            return;
        }
        m_pInner->update(1.f);
        if (runInterrupted(serial)) {
            return;
        }
        m_pInner->stop();
        if (++m_uDone < m_uTimes) {
            startChild(this, m_pInner, m_pTarget);
        }
    }
}

// ---------------------------------------------------------------------------

CCRepeatForever::~CCRepeatForever()
{
    if (m_pInner) {
        CCActionInterval::releaseChild(this, m_pInner);
    }
}

CCRepeatForever* CCRepeatForever::create(CCActionInterval* action)
{
    return initAndAutorelease<CCRepeatForever>([&](CCRepeatForever* r) { return r->initWithAction(action); });
}

bool CCRepeatForever::initWithAction(CCActionInterval* action)
{
    if (!action) {
        return false;
    }
    action->retain();
    m_pInner = action;
    return true;
}

void CCRepeatForever::startWithTarget(CCNode* target)
{
    CCAction::startWithTarget(target);
    ++m_uRunSerial;
    CCActionInterval::startChild(this, m_pInner, target);
}

void CCRepeatForever::stop()
{
    m_pInner->stop();
    CCAction::stop();
}

void CCRepeatForever::step(float dt)
{
    const unsigned int serial = m_uRunSerial;
    m_pInner->step(dt);
    // A run that ends restarts at once; what it overshot goes to the next run. A run of
    // duration 0 goes once a tick.
    for (int runs = 0; runs < kMaxRunsPerStep && m_pInner->isDone(); ++runs) {
        if (serial != m_uRunSerial || !rootStillRuns(this)) {
            return;
        }
        const double over = static_cast<double>(m_pInner->getElapsed()) - m_pInner->getDuration();
        m_pInner->stop();
        CCActionInterval::startChild(this, m_pInner, m_pTarget);
        if (m_pInner->getDuration() <= 0.f || over <= kTimeEpsilon) {
            return;
        }
        m_pInner->step(static_cast<float>(over));
    }
}

// ---------------------------------------------------------------------------

CCDelayTime* CCDelayTime::create(float duration)
{
    return initAndAutorelease<CCDelayTime>([&](CCDelayTime* d) { return d->initWithDuration(duration); });
}

// ---------------------------------------------------------------------------

CCMoveBy* CCMoveBy::create(float duration, const CCPoint& delta)
{
    return initAndAutorelease<CCMoveBy>([&](CCMoveBy* m) { return m->initWithDuration(duration, delta); });
}

bool CCMoveBy::initWithDuration(float duration, const CCPoint& delta)
{
    m_delta = delta;
    return CCActionInterval::initWithDuration(duration);
}

void CCMoveBy::startWithTarget(CCNode* target)
{
    CCActionInterval::startWithTarget(target);
    m_start = target->getPosition();
    m_end = m_start + m_delta;
}

void CCMoveBy::update(float t)
{
    if (m_pTarget) {
        m_pTarget->setPosition(lerpTo(m_start, m_end, t));
    }
}

CCMoveTo* CCMoveTo::create(float duration, const CCPoint& position)
{
    return initAndAutorelease<CCMoveTo>([&](CCMoveTo* m) { return m->initWithDuration(duration, position); });
}

bool CCMoveTo::initWithDuration(float duration, const CCPoint& position)
{
    m_position = position;
    return CCActionInterval::initWithDuration(duration);
}

void CCMoveTo::startWithTarget(CCNode* target)
{
    CCActionInterval::startWithTarget(target);
    m_start = target->getPosition();
    m_end = m_position;
}

// ---------------------------------------------------------------------------

CCScaleTo* CCScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

CCScaleTo* CCScaleTo::create(float duration, float scaleX, float scaleY)
{
    return initAndAutorelease<CCScaleTo>([&](CCScaleTo* s) { return s->initWithDuration(duration, scaleX, scaleY); });
}

bool CCScaleTo::initWithDuration(float duration, float scaleX, float scaleY)
{
    m_fArgX = scaleX;
    m_fArgY = scaleY;
    return CCActionInterval::initWithDuration(duration);
}

void CCScaleTo::startWithTarget(CCNode* target)
{
    CCActionInterval::startWithTarget(target);
    m_fStartX = target->getScaleX();
    m_fStartY = target->getScaleY();
    m_fEndX = m_fArgX;
    m_fEndY = m_fArgY;
}

void CCScaleTo::update(float t)
{
    if (m_pTarget) {
        m_pTarget->setScaleX(lerpTo(m_fStartX, m_fEndX, t));
        m_pTarget->setScaleY(lerpTo(m_fStartY, m_fEndY, t));
    }
}

CCScaleBy* CCScaleBy::create(float duration, float factor) { return create(duration, factor, factor); }

CCScaleBy* CCScaleBy::create(float duration, float factorX, float factorY)
{
    return initAndAutorelease<CCScaleBy>([&](CCScaleBy* s) { return s->initWithDuration(duration, factorX, factorY); });
}

void CCScaleBy::startWithTarget(CCNode* target)
{
    CCScaleTo::startWithTarget(target);
    m_fEndX = m_fStartX * m_fArgX;
    m_fEndY = m_fStartY * m_fArgY;
}

// ---------------------------------------------------------------------------

CCRotateTo* CCRotateTo::create(float duration, float angle)
{
    return initAndAutorelease<CCRotateTo>([&](CCRotateTo* r) { return r->initWithDuration(duration, angle); });
}

bool CCRotateTo::initWithDuration(float duration, float angle)
{
    m_fArg = angle;
    return CCActionInterval::initWithDuration(duration);
}

void CCRotateTo::startWithTarget(CCNode* target)
{
    CCActionInterval::startWithTarget(target);
    // Start within one turn (keeping the sign), then take the shorter way to the angle.
    m_fStart = std::fmod(target->getRotation(), 360.f);
    float diff = m_fArg - m_fStart;
    if (diff > 180.f) {
        diff -= 360.f;
    }
    if (diff < -180.f) {
        diff += 360.f;
    }
    m_fEnd = m_fStart + diff;
}

void CCRotateTo::update(float t)
{
    if (m_pTarget) {
        m_pTarget->setRotation(lerpTo(m_fStart, m_fEnd, t));
    }
}

CCRotateBy* CCRotateBy::create(float duration, float deltaAngle)
{
    return initAndAutorelease<CCRotateBy>([&](CCRotateBy* r) { return r->initWithDuration(duration, deltaAngle); });
}

void CCRotateBy::startWithTarget(CCNode* target)
{
    CCActionInterval::startWithTarget(target);
    m_fStart = target->getRotation();
    m_fEnd = m_fStart + m_fArg;
}

// ---------------------------------------------------------------------------

CCBezierBy* CCBezierBy::create(float duration, const ccBezierConfig& config)
{
    return initAndAutorelease<CCBezierBy>([&](CCBezierBy* b) { return b->initWithDuration(duration, config); });
}

bool CCBezierBy::initWithDuration(float duration, const ccBezierConfig& config)
{
    m_config = config;
    return CCActionInterval::initWithDuration(duration);
}

void CCBezierBy::startWithTarget(CCNode* target)
{
    CCActionInterval::startWithTarget(target);
    m_start = target->getPosition();
    m_relative = m_config;
    m_end = m_start + m_config.endPosition;
}

void CCBezierBy::update(float t)
{
    if (!m_pTarget) {
        return;
    }
    if (t >= 1.f) {
        m_pTarget->setPosition(m_end);
        return;
    }
    auto at = [t](float a, float b, float c, float d) {
        const float u = 1.f - t;
        return u * u * u * a + 3.f * t * u * u * b + 3.f * t * t * u * c + t * t * t * d;
    };
    const ccBezierConfig& c = m_relative;
    m_pTarget->setPosition(m_start + CCPoint(at(0.f, c.controlPoint_1.x, c.controlPoint_2.x, c.endPosition.x),
                                             at(0.f, c.controlPoint_1.y, c.controlPoint_2.y, c.endPosition.y)));
}

CCBezierTo* CCBezierTo::create(float duration, const ccBezierConfig& config)
{
    return initAndAutorelease<CCBezierTo>([&](CCBezierTo* b) { return b->initWithDuration(duration, config); });
}

void CCBezierTo::startWithTarget(CCNode* target)
{
    CCBezierBy::startWithTarget(target);
    m_relative.endPosition = m_config.endPosition - m_start;
    m_relative.controlPoint_1 = m_config.controlPoint_1 - m_start;
    m_relative.controlPoint_2 = m_config.controlPoint_2 - m_start;
    m_end = m_config.endPosition;
}

// ---------------------------------------------------------------------------

CCFadeTo* CCFadeTo::create(float duration, GLubyte opacity)
{
    return initAndAutorelease<CCFadeTo>([&](CCFadeTo* f) { return f->initWithDuration(duration, opacity); });
}

bool CCFadeTo::initWithDuration(float duration, GLubyte opacity)
{
    m_toOpacity = opacity;
    return CCActionInterval::initWithDuration(duration);
}

void CCFadeTo::startWithTarget(CCNode* target)
{
    CCActionInterval::startWithTarget(target);
    CCRGBAProtocol* rgba = colourOf(target);
    m_fromOpacity = startOpacity(rgba ? rgba->getOpacity() : 255);
}

void CCFadeTo::update(float t)
{
    if (CCRGBAProtocol* rgba = colourOf(m_pTarget)) {
        rgba->setOpacity(lerpTo(m_fromOpacity, m_toOpacity, t));
    }
}

CCFadeIn* CCFadeIn::create(float duration)
{
    return initAndAutorelease<CCFadeIn>([&](CCFadeIn* f) { return f->initWithDuration(duration, 255); });
}

CCFadeOut* CCFadeOut::create(float duration)
{
    return initAndAutorelease<CCFadeOut>([&](CCFadeOut* f) { return f->initWithDuration(duration, 0); });
}

// ---------------------------------------------------------------------------

CCTintTo* CCTintTo::create(float duration, GLubyte red, GLubyte green, GLubyte blue)
{
    return initAndAutorelease<CCTintTo>([&](CCTintTo* a) { return a->initWithDuration(duration, red, green, blue); });
}

bool CCTintTo::initWithDuration(float duration, GLubyte red, GLubyte green, GLubyte blue)
{
    m_to = ccc3(red, green, blue);
    return CCActionInterval::initWithDuration(duration);
}

void CCTintTo::startWithTarget(CCNode* target)
{
    CCActionInterval::startWithTarget(target);
    CCRGBAProtocol* rgba = colourOf(target);
    m_from = rgba ? rgba->getColor() : ccWHITE;
}

void CCTintTo::update(float t)
{
    if (CCRGBAProtocol* rgba = colourOf(m_pTarget)) {
        rgba->setColor(ccc3(lerpTo(m_from.r, m_to.r, t), lerpTo(m_from.g, m_to.g, t), lerpTo(m_from.b, m_to.b, t)));
    }
}

CCTintBy* CCTintBy::create(float duration, GLshort deltaRed, GLshort deltaGreen, GLshort deltaBlue)
{
    return initAndAutorelease<CCTintBy>(
        [&](CCTintBy* a) { return a->initWithDuration(duration, deltaRed, deltaGreen, deltaBlue); });
}

bool CCTintBy::initWithDuration(float duration, GLshort deltaRed, GLshort deltaGreen, GLshort deltaBlue)
{
    m_deltaR = deltaRed;
    m_deltaG = deltaGreen;
    m_deltaB = deltaBlue;
    return CCActionInterval::initWithDuration(duration);
}

void CCTintBy::startWithTarget(CCNode* target)
{
    CCTintTo::startWithTarget(target);
    auto add = [](GLubyte from, GLshort delta) {
        return static_cast<GLubyte>(std::min(255, std::max(0, from + delta)));
    };
    m_to = ccc3(add(m_from.r, m_deltaR), add(m_from.g, m_deltaG), add(m_from.b, m_deltaB));
}

// ---------------------------------------------------------------------------

CCBlink* CCBlink::create(float duration, unsigned int blinks)
{
    return initAndAutorelease<CCBlink>([&](CCBlink* b) { return b->initWithDuration(duration, blinks); });
}

bool CCBlink::initWithDuration(float duration, unsigned int blinks)
{
    m_nTimes = blinks;
    return CCActionInterval::initWithDuration(duration);
}

void CCBlink::startWithTarget(CCNode* target)
{
    CCActionInterval::startWithTarget(target);
    m_bOriginalState = target->isVisible();
}

void CCBlink::stop()
{
    if (m_pTarget) {
        m_pTarget->setVisible(m_bOriginalState);
    }
    CCActionInterval::stop();
}

void CCBlink::update(float t)
{
    if (!m_pTarget) {
        return;
    }
    if (t >= 1.f || m_nTimes == 0) {
        m_pTarget->setVisible(m_bOriginalState);
        return;
    }
    const float phase = t * static_cast<float>(m_nTimes);
    m_pTarget->setVisible(phase - std::floor(phase) > 0.5f);
}

} // namespace engine
