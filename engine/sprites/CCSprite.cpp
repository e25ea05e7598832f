#include "engine/sprites/CCSprite.h"

#include "engine/base/KindCast.h"
#include "engine/sprites/CCAnimation.h"
#include "engine/sprites/CCAnimationCache.h"
#include "engine/sprites/CCSpriteBatchNode.h"
#include "engine/sprites/CCSpriteFrame.h"
#include "engine/sprites/CCSpriteFrameCache.h"
#include "engine/sprites/InitAndAutorelease.h"
#include "engine/textures/CCTexture2D.h"
#include "engine/textures/CCTextureCache.h"

namespace engine {

CCSprite::CCSprite() = default;

CCSprite::~CCSprite() { CC_SAFE_RELEASE(m_pobTexture); }

CCSprite* CCSprite::create()
{
    return initAndAutorelease<CCSprite>([](CCSprite* s) { return s->init(); });
}

CCSprite* CCSprite::create(const char* fileName)
{
    return initAndAutorelease<CCSprite>([&](CCSprite* s) { return s->initWithFile(fileName); });
}

CCSprite* CCSprite::create(const char* fileName, const CCRect& rect)
{
    return initAndAutorelease<CCSprite>([&](CCSprite* s) { return s->initWithFile(fileName, rect); });
}

CCSprite* CCSprite::createWithTexture(CCTexture2D* texture)
{
    return initAndAutorelease<CCSprite>([&](CCSprite* s) { return s->initWithTexture(texture); });
}

CCSprite* CCSprite::createWithTexture(CCTexture2D* texture, const CCRect& rect)
{
    return initAndAutorelease<CCSprite>([&](CCSprite* s) { return s->initWithTexture(texture, rect); });
}

CCSprite* CCSprite::createWithSpriteFrame(CCSpriteFrame* frame)
{
    return initAndAutorelease<CCSprite>([&](CCSprite* s) { return s->initWithSpriteFrame(frame); });
}

CCSprite* CCSprite::createWithSpriteFrameName(const char* frameName)
{
    return initAndAutorelease<CCSprite>([&](CCSprite* s) { return s->initWithSpriteFrameName(frameName); });
}

bool CCSprite::init() { return initWithTexture(nullptr, CCRectZero); }

bool CCSprite::initWithTexture(CCTexture2D* texture)
{
    if (!texture) {
        return false;
    }
    CCSize size = texture->getContentSize();
    return initWithTexture(texture, CCRect(0, 0, size.width, size.height));
}

bool CCSprite::initWithTexture(CCTexture2D* texture, const CCRect& rect)
{
    return initWithTexture(texture, rect, false);
}

bool CCSprite::initWithTexture(CCTexture2D* texture, const CCRect& rect, bool rotated)
{
    setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_bFlipX = m_bFlipY = false;
    m_obUnflippedOffsetPositionFromCenter = CCPointZero;
    setTexture(texture);
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool CCSprite::initWithSpriteFrame(CCSpriteFrame* frame)
{
    if (!frame || !initWithTexture(frame->getTexture(), frame->getRect())) {
        return false;
    }
    setDisplayFrame(frame);
    return true;
}

bool CCSprite::initWithSpriteFrameName(const char* frameName)
{
    if (!frameName) {
        return false;
    }
    return initWithSpriteFrame(CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName));
}

bool CCSprite::initWithFile(const char* fileName)
{
    CCTexture2D* texture = fileName ? CCTextureCache::sharedTextureCache()->addImage(fileName) : nullptr;
    return texture && initWithTexture(texture);
}

bool CCSprite::initWithFile(const char* fileName, const CCRect& rect)
{
    CCTexture2D* texture = fileName ? CCTextureCache::sharedTextureCache()->addImage(fileName) : nullptr;
    return texture && initWithTexture(texture, rect);
}

void CCSprite::setTexture(CCTexture2D* texture)
{
    if (texture == m_pobTexture) {
        return;
    }
    CC_SAFE_RETAIN(texture);
    CC_SAFE_RELEASE(m_pobTexture);
    m_pobTexture = texture;
}

void CCSprite::setTextureRect(const CCRect& rect) { setTextureRect(rect, false, rect.size); }

void CCSprite::setTextureRect(const CCRect& rect, bool rotated, const CCSize& untrimmedSize)
{
    m_obRect = rect;
    m_bRectRotated = rotated;
    setContentSize(untrimmedSize);
}

void CCSprite::setDisplayFrame(CCSpriteFrame* frame)
{
    if (!frame) {
        return;
    }
    m_obUnflippedOffsetPositionFromCenter = frame->getOffset();
    setTexture(frame->getTexture());
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
}

bool CCSprite::isFrameDisplayed(CCSpriteFrame* frame) const
{
    return frame && frame->getTexture() == m_pobTexture && frame->getRect().equals(m_obRect) &&
           frame->getOffset().equals(m_obUnflippedOffsetPositionFromCenter);
}

CCSpriteFrame* CCSprite::displayFrame()
{
    return CCSpriteFrame::createWithTexture(m_pobTexture, m_obRect, m_bRectRotated,
                                            m_obUnflippedOffsetPositionFromCenter, m_obContentSize);
}

void CCSprite::setDisplayFrameWithAnimationName(const char* animationName, int frameIndex)
{
    CCAnimation* animation =
        animationName ? CCAnimationCache::sharedAnimationCache()->animationByName(animationName) : nullptr;
    if (!animation || frameIndex < 0) {
        return;
    }
    auto* frame = static_cast<CCAnimationFrame*>(animation->getFrames()->objectAtIndex(unsigned(frameIndex)));
    if (frame) {
        setDisplayFrame(frame->getSpriteFrame());
    }
}

void CCSprite::setBatchNode(CCSpriteBatchNode* batchNode)
{
    m_pobBatchNode = batchNode;
    if (CCArray* children = getChildren()) {
        for (CCObject* o : children->data()) {
            if (auto* sprite = kindCast<CCSprite>(o)) {
                sprite->setBatchNode(batchNode);
            }
        }
    }
}

void CCSprite::setParent(CCNode* parent)
{
    CCNodeRGBA::setParent(parent);
    CCSpriteBatchNode* batch = kindCast<CCSpriteBatchNode>(parent);
    if (!batch) {
        if (auto* sprite = kindCast<CCSprite>(parent)) {
            batch = sprite->getBatchNode();
        }
    }
    setBatchNode(batch);
}

} // namespace engine
