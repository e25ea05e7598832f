#include "sprite/CCSpriteButtonBase.h"

#include "engine/core/CCDirector.h"
#include "engine/core/CCTouch.h"
#include "engine/extensions/CCScrollView.h"
#include "sprite/IconPictures.h"

using namespace engine;

namespace {
const char* const kLongTouchKey = "spriteButtonLongTouch";
const int kTouchPriority = 0;
}

CCSpriteButtonBase::~CCSpriteButtonBase() { releaseDelegate(); }

void CCSpriteButtonBase::setDelegate(SpriteButtonDelegate* delegate)
{
    if (delegate == m_delegate) {
        return;
    }
    CCObject* object = dynamic_cast<CCObject*>(delegate);
    CC_SAFE_RETAIN(object);
    releaseDelegate();
    m_delegate = delegate;
    m_delegateObject = object;
}

void CCSpriteButtonBase::releaseDelegate()
{
    CCObject* object = m_delegateObject;
    m_delegate = nullptr;
    m_delegateObject = nullptr;
    CC_SAFE_RELEASE(object);
}

CCRect CCSpriteButtonBase::touchRect() const
{
    const CCSize& content = getContentSize();
    if (m_touchSize.width <= 0.f || m_touchSize.height <= 0.f) {
        return CCRect(0.f, 0.f, content.width, content.height);
    }
    return CCRect((content.width - m_touchSize.width) / 2.f, (content.height - m_touchSize.height) / 2.f,
                  m_touchSize.width, m_touchSize.height);
}

bool CCSpriteButtonBase::setTexture(const char* fileName)
{
    return fileName && iconpictures::setWholePicture(this, fileName);
}

void CCSpriteButtonBase::onEnter()
{
    CCSprite::onEnter();
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, false);
}

void CCSpriteButtonBase::onExit()
{
    cancelLongTouch();
    m_touch = nullptr;
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    CCSprite::onExit();
}

void CCSpriteButtonBase::cleanup()
{
    CCSprite::cleanup();
    releaseDelegate();
}

bool CCSpriteButtonBase::isShownOnScreen() const
{
    for (const CCNode* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    return true;
}

bool CCSpriteButtonBase::containsTouch(CCTouch* touch) const
{
    return touchRect().containsPoint(convertTouchToNodeSpace(touch)) &&
           CCScrollView::showsPointAt(this, touch->getLocation());
}

bool CCSpriteButtonBase::ccTouchBegan(CCTouch* touch, CCEvent*)
{
    if (!m_tapEnable || m_touch || !isRunning() || !isShownOnScreen() || !containsTouch(touch)) {
        return false;
    }
    m_touch = touch;
    m_touchLeft = false;
    m_longTouched = false;
    if (m_longTouchEnable) {
        schedule(
            [this](float) {
                m_longTouched = true;
                retain();
                reportLongTouch();
                release();
            },
            kLongTouchKey, 0.f, 0, kLongTouchSeconds);
    }
    retain();
    reportBegan(touch);
    release();
    return true;
}

void CCSpriteButtonBase::ccTouchMoved(CCTouch* touch, CCEvent*)
{
    if (touch != m_touch) {
        return;
    }
    if (!m_touchLeft && !containsTouch(touch)) {
        m_touchLeft = true;
        cancelLongTouch();
    }
    retain();
    reportMoved(touch);
    release();
}

void CCSpriteButtonBase::ccTouchEnded(CCTouch* touch, CCEvent*)
{
    if (touch != m_touch) {
        return;
    }
    cancelLongTouch();
    m_touch = nullptr;
    if (!containsTouch(touch)) {
        m_touchLeft = true;
    }
    retain();
    reportEnded(touch);
    release();
}

void CCSpriteButtonBase::ccTouchCancelled(CCTouch* touch, CCEvent*)
{
    if (touch == m_touch) {
        cancelLongTouch();
        m_touch = nullptr;
    }
}

void CCSpriteButtonBase::cancelLongTouch() { unschedule(kLongTouchKey); }

void CCSpriteButtonBase::reportBegan(CCTouch* touch)
{
    if (m_delegate) {
        m_delegate->eventTouchBegan(this, touch);
    }
}

void CCSpriteButtonBase::reportMoved(CCTouch* touch)
{
    if (m_delegate) {
        m_delegate->eventTouchMoved(this, touch);
    }
}

void CCSpriteButtonBase::reportEnded(CCTouch* touch)
{
    if (m_delegate) {
        m_delegate->eventTouchEnd(this, touch);
    }
}

void CCSpriteButtonBase::reportLongTouch()
{
    if (m_delegate) {
        m_delegate->eventLongTimeTouch(this);
    }
}
