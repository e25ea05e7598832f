#include "CCScrollLayer/CCScrollLayer.h"

#include <cmath>

#include "engine/actions/CCActions.h"
#include "engine/core/CCDirector.h"

using namespace engine;

namespace {
const int kPageActionTag = 0x5c01;
}

bool CCScrollLayer::m_bApplicationResume = false;

CCScrollLayer::~CCScrollLayer() { CC_SAFE_RELEASE(m_layers); }

CCScrollLayer* CCScrollLayer::nodeWithLayers(CCArray* layers, int widthOffset)
{
    auto* layer = new CCScrollLayer();
    if (!layer->initWithLayers(layers, widthOffset)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool CCScrollLayer::initWithLayers(CCArray* layers, int widthOffset)
{
    if (!layers || layers->count() == 0 || !CCLayer::init()) {
        return false;
    }
    m_layers = CCArray::createWithArray(layers);
    m_layers->retain();
    m_pageWidth = CCDirector::sharedDirector()->getWinSize().width - static_cast<float>(widthOffset);
    for (unsigned int i = 0; i < m_layers->count(); ++i) {
        CCNode* page = dynamic_cast<CCNode*>(m_layers->objectAtIndex(i));
        if (!page) {
            continue;
        }
        page->setPosition(CCPoint(m_pageWidth * static_cast<float>(i), page->getPositionY()));
        if (!page->getParent()) {
            addChild(page);
        }
    }
    setTouchMode(kCCTouchesOneByOne);
    setTouchEnabled(true);
    return true;
}

CCPoint CCScrollLayer::positionOfPage(unsigned int page) const
{
    return CCPoint(-m_pageWidth * static_cast<float>(page), getPositionY());
}

void CCScrollLayer::selectPage(int page)
{
    if (page < 0 || static_cast<unsigned int>(page) >= getTotalScreens()) {
        return;
    }
    stopActionByTag(kPageActionTag);
    m_moving = false;
    m_direction = kMoveNone;
    m_currentScreen = m_targetScreen = static_cast<unsigned int>(page);
    setPosition(positionOfPage(m_currentScreen));
}

void CCScrollLayer::selectPageVisible(int page, bool othersVisible)
{
    selectPage(page);
    for (unsigned int i = 0; i < getTotalScreens(); ++i) {
        if (CCNode* node = dynamic_cast<CCNode*>(m_layers->objectAtIndex(i))) {
            node->setVisible(static_cast<int>(i) == page || othersVisible);
        }
    }
}

bool CCScrollLayer::isMoveScroll()
{
    if (m_bApplicationResume) {
        m_bApplicationResume = false;
        if (m_moving) {
            // A move cut short in the background: back at the page it left, unreported.
            stopActionByTag(kPageActionTag);
            setPosition(positionOfPage(m_currentScreen));
        }
        m_moving = false;
        m_direction = kMoveNone;
    }
    return m_moving;
}

void CCScrollLayer::startAction(unsigned int page, MoveDirection direction)
{
    if (isMoveScroll() || page >= getTotalScreens()) {
        return;
    }
    m_direction = direction;
    moveToPage(page);
}

void CCScrollLayer::moveToPageWithPreviousPageAction(unsigned int page) { startAction(page, kMovePrevious); }

void CCScrollLayer::moveToPageWithNextPageAction(unsigned int page) { startAction(page, kMoveNext); }

void CCScrollLayer::moveToPage(unsigned int page)
{
    stopActionByTag(kPageActionTag);
    m_moving = true;
    m_targetScreen = page;
    CCAction* action = CCSequence::createWithTwoActions(
        CCMoveTo::create(kPageMoveSeconds, positionOfPage(page)),
        CCCallFunc::create(this, callfunc_selector(CCScrollLayer::moveToPageEnded)));
    action->setTag(kPageActionTag);
    runAction(action);
}

void CCScrollLayer::moveToPageEnded()
{
    m_currentScreen = m_targetScreen;
    m_moving = false;
    m_direction = kMoveNone;
    if (m_delegate) {
        m_delegate->scrollLayerScrolledToPageNumber(this, m_currentScreen);
    }
}

void CCScrollLayer::registerWithTouchDispatcher()
{
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(), false);
}

bool CCScrollLayer::ccTouchBegan(CCTouch* touch, CCEvent*)
{
    if (m_touch || isMoveScroll() || !isVisible() ||
        (m_hasCollisionRect && !m_collisionRect.containsPoint(touch->getLocation()))) {
        return false;
    }
    m_touch = touch;
    m_state = kTouchWaiting;
    m_startX = touch->getLocation().x;
    return true;
}

void CCScrollLayer::ccTouchMoved(CCTouch* touch, CCEvent*)
{
    if (touch != m_touch) {
        return;
    }
    const float dx = touch->getLocation().x - m_startX;
    if (m_state == kTouchWaiting && std::fabs(dx) >= kSwipeStartDistance) {
        m_state = kTouchSliding;
        if (m_delegate) {
            m_delegate->scrollLayerScrollingStarted(this);
        }
    }
    if (m_state == kTouchSliding) {
        setPosition(positionOfPage(m_currentScreen) + CCPoint(dx, 0.f));
    }
}

void CCScrollLayer::ccTouchEnded(CCTouch* touch, CCEvent*)
{
    if (touch != m_touch) {
        return;
    }
    m_touch = nullptr;
    if (m_state != kTouchSliding) {
        m_state = kTouchNone;
        return;
    }
    m_state = kTouchNone;
    const float dx = touch->getLocation().x - m_startX;
    unsigned int page = m_currentScreen;
    if (std::fabs(dx) >= m_minimumTouchLength) {
        if (dx < 0.f && page + 1 < getTotalScreens()) {
            ++page;
        } else if (dx > 0.f && page > 0) {
            --page;
        }
    }
    moveToPage(page);
}

void CCScrollLayer::ccTouchCancelled(CCTouch* touch, CCEvent* event)
{
    ccTouchEnded(touch, event);
}
