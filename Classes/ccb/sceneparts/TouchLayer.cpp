#include "ccb/sceneparts/TouchLayer.h"

#include "engine/core/CCTouch.h"

using namespace engine;

CCRect TouchLayer::rectInPixels() const
{
    const CCSize& size = getContentSize();
    return CCRect(-size.width / 2, -size.height / 2, size.width, size.height);
}

bool TouchLayer::containsTouchLocation(CCTouch* touch) const
{
    return rectInPixels().containsPoint(convertTouchToNodeSpaceAR(touch));
}

void TouchLayer::onEnter()
{
    CCLayer::onEnter();
    setTouchMode(kCCTouchesOneByOne);
    setTouchEnabled(true);
}

void TouchLayer::onExit()
{
    setTouchEnabled(false);
    CCLayer::onExit();
}

bool TouchLayer::ccTouchBegan(CCTouch* touch, CCEvent*)
{
    if (!containsTouchLocation(touch)) {
        return false;
    }
    if (m_delegate) {
        m_delegate->touchLayerBegin(touch->getLocation());
    }
    return true;
}

void TouchLayer::ccTouchMoved(CCTouch* touch, CCEvent*)
{
    if (!m_delegate) {
        return;
    }
    if (containsTouchLocation(touch)) {
        m_delegate->touchLayerMove(touch->getLocation());
    } else {
        m_delegate->touchLayerMoveOut(touch->getLocation());
    }
}

void TouchLayer::ccTouchEnded(CCTouch* touch, CCEvent*)
{
    if (m_delegate) {
        m_delegate->touchLayerEnd(touch->getLocation());
    }
}
