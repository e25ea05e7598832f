#include "engine/sprites/CCAnimate.h"

#include <algorithm>
#include <cmath>

#include "engine/sprites/CCAnimation.h"
#include "engine/sprites/CCSprite.h"
#include "engine/sprites/CCSpriteFrame.h"
#include "engine/sprites/InitAndAutorelease.h"

namespace engine {

CCAnimate::~CCAnimate()
{
    CC_SAFE_RELEASE(m_pAnimation);
    CC_SAFE_RELEASE(m_pOrigFrame);
}

CCAnimate* CCAnimate::create(CCAnimation* animation)
{
    return initAndAutorelease<CCAnimate>([&](CCAnimate* a) { return a->initWithAnimation(animation); });
}

bool CCAnimate::initWithAnimation(CCAnimation* animation)
{
    if (!animation) {
        return false;
    }
    const unsigned int loops = std::max(1u, animation->getLoops());
    if (!CCActionInterval::initWithDuration(animation->getDuration() * float(loops))) {
        return false;
    }
    animation->retain();
    CC_SAFE_RELEASE(m_pAnimation);
    m_pAnimation = animation;

    // An animation without delay units has every frame at its start.
    const float total = animation->getTotalDelayUnits();
    float units = 0.f;
    m_splitTimes.clear();
    for (CCObject* o : animation->getFrames()->data()) {
        m_splitTimes.push_back(total > 0.f ? units / total : 0.f);
        units += static_cast<CCAnimationFrame*>(o)->getDelayUnits();
    }
    return true;
}

void CCAnimate::startWithTarget(CCNode* target)
{
    CCActionInterval::startWithTarget(target);
    CC_SAFE_RELEASE_NULL(m_pOrigFrame);
    if (auto* sprite = dynamic_cast<CCSprite*>(target); sprite && m_pAnimation->getRestoreOriginalFrame()) {
        m_pOrigFrame = sprite->displayFrame();
        m_pOrigFrame->retain();
    }
    m_nextFrame = 0;
    m_executedLoops = 0;
}

void CCAnimate::stop()
{
    if (auto* sprite = dynamic_cast<CCSprite*>(getTarget()); sprite && m_pOrigFrame) {
        sprite->setDisplayFrame(m_pOrigFrame);
    }
    CC_SAFE_RELEASE_NULL(m_pOrigFrame);
    CCActionInterval::stop();
}

void CCAnimate::update(float t)
{
    auto* sprite = dynamic_cast<CCSprite*>(getTarget());
    if (!sprite) {
        return;
    }
    if (t < 1.f) {
        t *= float(std::max(1u, m_pAnimation->getLoops()));
        auto loop = static_cast<unsigned int>(t);
        if (loop > m_executedLoops) {
            m_nextFrame = 0;
            m_executedLoops = loop;
        }
        t = std::fmod(t, 1.f);
    }
    CCArray* frames = m_pAnimation->getFrames();
    while (m_nextFrame < m_splitTimes.size() && m_splitTimes[m_nextFrame] <= t) {
        auto* frame = static_cast<CCAnimationFrame*>(frames->objectAtIndex(unsigned(m_nextFrame)));
        sprite->setDisplayFrame(frame->getSpriteFrame());
        ++m_nextFrame;
    }
}

} // namespace engine
