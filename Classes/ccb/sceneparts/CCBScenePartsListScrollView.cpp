#include "ccb/sceneparts/CCBScenePartsListScrollView.h"

#include <cstdlib>

#include "engine/core/CCTouch.h"

using namespace engine;

bool CCBScenePartsListScrollView::ccTouchBegan(CCTouch* touch, CCEvent* event)
{
    m_touchBegan = touch->getLocation();
    if (!isScrolling()) {
        m_moved = false;
    }
    if (m_touchLock) {
        return false;
    }
    return CCScrollView::ccTouchBegan(touch, event);
}

void CCBScenePartsListScrollView::ccTouchMoved(CCTouch* touch, CCEvent* event)
{
    const CCPoint now = touch->getLocation();
    if (!m_moved && std::abs(static_cast<int>(m_touchBegan.y - now.y)) <= 1) {
        return;
    }
    m_moved = true;
    if (!m_touchLock) {
        CCScrollView::ccTouchMoved(touch, event);
    }
}

void CCBScenePartsListScrollView::ccTouchEnded(CCTouch* touch, CCEvent* event)
{
    if (!m_touchLock) {
        CCScrollView::ccTouchEnded(touch, event);
    }
}

void CCBScenePartsListScrollView::ccTouchCancelled(CCTouch* touch, CCEvent* event)
{
    if (!m_touchLock) {
        CCScrollView::ccTouchCancelled(touch, event);
    }
}
