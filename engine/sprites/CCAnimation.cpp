#include "engine/sprites/CCAnimation.h"

#include "engine/base/CCDictionary.h"
#include "engine/sprites/CCSpriteFrame.h"
#include "engine/sprites/InitAndAutorelease.h"
#include "engine/textures/CCTexture2D.h"
#include "engine/textures/CCTextureCache.h"

namespace engine {

CCAnimationFrame::~CCAnimationFrame()
{
    CC_SAFE_RELEASE(m_pSpriteFrame);
    CC_SAFE_RELEASE(m_pUserInfo);
}

bool CCAnimationFrame::initWithSpriteFrame(CCSpriteFrame* spriteFrame, float delayUnits, CCDictionary* userInfo)
{
    setSpriteFrame(spriteFrame);
    setUserInfo(userInfo);
    m_fDelayUnits = delayUnits;
    return true;
}

void CCAnimationFrame::setSpriteFrame(CCSpriteFrame* frame)
{
    CC_SAFE_RETAIN(frame);
    CC_SAFE_RELEASE(m_pSpriteFrame);
    m_pSpriteFrame = frame;
}

void CCAnimationFrame::setUserInfo(CCDictionary* userInfo)
{
    CC_SAFE_RETAIN(userInfo);
    CC_SAFE_RELEASE(m_pUserInfo);
    m_pUserInfo = userInfo;
}

CCAnimation::CCAnimation() : m_pFrames(new CCArray()) {}

CCAnimation::~CCAnimation() { m_pFrames->release(); }

CCAnimation* CCAnimation::create()
{
    return initAndAutorelease<CCAnimation>([](CCAnimation* a) { return a->initWithSpriteFrames(nullptr, 0.f); });
}

CCAnimation* CCAnimation::createWithSpriteFrames(CCArray* spriteFrames, float delayPerUnit)
{
    return initAndAutorelease<CCAnimation>(
        [&](CCAnimation* a) { return a->initWithSpriteFrames(spriteFrames, delayPerUnit); });
}

CCAnimation* CCAnimation::create(CCArray* animationFrames, float delayPerUnit, unsigned int loops)
{
    return initAndAutorelease<CCAnimation>(
        [&](CCAnimation* a) { return a->initWithAnimationFrames(animationFrames, delayPerUnit, loops); });
}

bool CCAnimation::initWithSpriteFrames(CCArray* spriteFrames, float delayPerUnit)
{
    m_pFrames->removeAllObjects();
    m_fTotalDelayUnits = 0.f;
    m_fDelayPerUnit = delayPerUnit;
    m_uLoops = 1;
    if (spriteFrames) {
        for (CCObject* o : spriteFrames->data()) {
            if (auto* frame = dynamic_cast<CCSpriteFrame*>(o)) {
                addSpriteFrame(frame);
            }
        }
    }
    return true;
}

bool CCAnimation::initWithAnimationFrames(CCArray* animationFrames, float delayPerUnit, unsigned int loops)
{
    m_fDelayPerUnit = delayPerUnit;
    m_uLoops = loops;
    setFrames(animationFrames);
    return true;
}

void CCAnimation::setFrames(CCArray* animationFrames)
{
    m_pFrames->removeAllObjects();
    m_fTotalDelayUnits = 0.f;
    if (!animationFrames) {
        return;
    }
    for (CCObject* o : animationFrames->data()) {
        if (auto* frame = dynamic_cast<CCAnimationFrame*>(o)) {
            m_pFrames->addObject(frame);
            m_fTotalDelayUnits += frame->getDelayUnits();
        }
    }
}

void CCAnimation::addSpriteFrame(CCSpriteFrame* frame)
{
    if (!frame) {
        return;
    }
    auto* animationFrame = new CCAnimationFrame();
    animationFrame->initWithSpriteFrame(frame, 1.f, nullptr);
    m_pFrames->addObject(animationFrame);
    animationFrame->release();
    m_fTotalDelayUnits += 1.f;
}

void CCAnimation::addSpriteFrameWithFileName(const char* fileName)
{
    if (CCTexture2D* texture = fileName ? CCTextureCache::sharedTextureCache()->addImage(fileName) : nullptr) {
        CCSize size = texture->getContentSize();
        addSpriteFrameWithTexture(texture, CCRect(0, 0, size.width, size.height));
    }
}

void CCAnimation::addSpriteFrameWithTexture(CCTexture2D* texture, const CCRect& rect)
{
    addSpriteFrame(CCSpriteFrame::createWithTexture(texture, rect));
}

} // namespace engine
