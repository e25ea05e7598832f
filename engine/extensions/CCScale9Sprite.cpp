#include "engine/extensions/CCScale9Sprite.h"

#include "engine/sprites/CCSpriteFrame.h"
#include "engine/sprites/CCSpriteFrameCache.h"
#include "engine/sprites/InitAndAutorelease.h"
#include "engine/textures/CCTexture2D.h"
#include "engine/textures/CCTextureCache.h"

namespace engine {

CCScale9Sprite::~CCScale9Sprite() { CC_SAFE_RELEASE(m_spriteFrame); }

CCScale9Sprite* CCScale9Sprite::create()
{
    return initAndAutorelease<CCScale9Sprite>([](CCScale9Sprite* s) { return s->init(); });
}

CCScale9Sprite* CCScale9Sprite::create(const char* file) { return create(file, CCRectZero, CCRectZero); }

CCScale9Sprite* CCScale9Sprite::create(const char* file, CCRect rect) { return create(file, rect, CCRectZero); }

CCScale9Sprite* CCScale9Sprite::create(const char* file, CCRect rect, CCRect capInsets)
{
    return initAndAutorelease<CCScale9Sprite>(
        [&](CCScale9Sprite* s) { return s->initWithFile(file, rect, capInsets); });
}

CCScale9Sprite* CCScale9Sprite::create(CCRect capInsets, const char* file)
{
    return create(file, CCRectZero, capInsets);
}

CCScale9Sprite* CCScale9Sprite::createWithSpriteFrame(CCSpriteFrame* frame)
{
    return createWithSpriteFrame(frame, CCRectZero);
}

CCScale9Sprite* CCScale9Sprite::createWithSpriteFrame(CCSpriteFrame* frame, CCRect capInsets)
{
    return initAndAutorelease<CCScale9Sprite>(
        [&](CCScale9Sprite* s) { return s->initWithSpriteFrame(frame, capInsets); });
}

CCScale9Sprite* CCScale9Sprite::createWithSpriteFrameName(const char* frameName)
{
    return createWithSpriteFrameName(frameName, CCRectZero);
}

CCScale9Sprite* CCScale9Sprite::createWithSpriteFrameName(const char* frameName, CCRect capInsets)
{
    return initAndAutorelease<CCScale9Sprite>(
        [&](CCScale9Sprite* s) { return s->initWithSpriteFrameName(frameName, capInsets); });
}

bool CCScale9Sprite::init()
{
    setAnchorPoint(CCPoint(0.5f, 0.5f));
    return true;
}

bool CCScale9Sprite::initWithFile(const char* file, CCRect rect, CCRect capInsets)
{
    CCTexture2D* texture = file ? CCTextureCache::sharedTextureCache()->addImage(file) : nullptr;
    if (!texture) {
        return false;
    }
    if (rect.equals(CCRectZero)) {
        rect = CCRect(0, 0, texture->getContentSize().width, texture->getContentSize().height);
    }
    return initWithSpriteFrame(CCSpriteFrame::createWithTexture(texture, rect), capInsets);
}

bool CCScale9Sprite::initWithSpriteFrame(CCSpriteFrame* frame, CCRect capInsets)
{
    if (!frame || !init()) {
        return false;
    }
    setSpriteFrame(frame);
    setCapInsets(capInsets);
    return true;
}

bool CCScale9Sprite::initWithSpriteFrameName(const char* frameName, CCRect capInsets)
{
    CCSpriteFrame* frame =
        frameName ? CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName) : nullptr;
    return initWithSpriteFrame(frame, capInsets);
}

void CCScale9Sprite::setSpriteFrame(CCSpriteFrame* frame)
{
    if (!frame) {
        return;
    }
    frame->retain();
    CC_SAFE_RELEASE(m_spriteFrame);
    m_spriteFrame = frame;
    m_originalSize = frame->getOriginalSize();
    m_preferredSize = m_originalSize;
    m_insetLeft = m_insetTop = m_insetRight = m_insetBottom = 0.f;
    m_capInsets = CCRectZero;
    setContentSize(m_originalSize);
}

CCTexture2D* CCScale9Sprite::getTexture() const { return m_spriteFrame ? m_spriteFrame->getTexture() : nullptr; }

void CCScale9Sprite::setPreferredSize(CCSize size)
{
    m_preferredSize = size;
    setContentSize(size);
}

void CCScale9Sprite::setCapInsets(CCRect capInsets)
{
    m_capInsets = capInsets;
    if (capInsets.equals(CCRectZero)) {
        m_insetLeft = m_insetTop = m_insetRight = m_insetBottom = 0.f;
        return;
    }
    m_insetLeft = capInsets.origin.x;
    m_insetTop = capInsets.origin.y;
    m_insetRight = m_originalSize.width - capInsets.getMaxX();
    m_insetBottom = m_originalSize.height - capInsets.getMaxY();
}

void CCScale9Sprite::updateCapInsets()
{
    if (m_insetLeft == 0.f && m_insetTop == 0.f && m_insetRight == 0.f && m_insetBottom == 0.f) {
        m_capInsets = CCRectZero;
        return;
    }
    m_capInsets = CCRect(m_insetLeft, m_insetTop, m_originalSize.width - m_insetLeft - m_insetRight,
                         m_originalSize.height - m_insetTop - m_insetBottom);
}

void CCScale9Sprite::setInset(float& field, float inset)
{
    field = inset;
    updateCapInsets();
}

void CCScale9Sprite::setInsetLeft(float inset) { setInset(m_insetLeft, inset); }
void CCScale9Sprite::setInsetTop(float inset) { setInset(m_insetTop, inset); }
void CCScale9Sprite::setInsetRight(float inset) { setInset(m_insetRight, inset); }
void CCScale9Sprite::setInsetBottom(float inset) { setInset(m_insetBottom, inset); }

} // namespace engine
