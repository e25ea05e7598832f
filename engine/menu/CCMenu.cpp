#include "engine/menu/CCMenu.h"

#include <cstdarg>

#include "engine/core/CCDirector.h"
#include "engine/extensions/CCScrollView.h"
#include "engine/menu/CCMenuItem.h"
#include "engine/sprites/InitAndAutorelease.h"

namespace engine {

CCMenu::~CCMenu() { CC_SAFE_RELEASE(m_pSelectedItem); }

CCMenu* CCMenu::create() { return createWithArray(nullptr); }

CCMenu* CCMenu::create(CCMenuItem* item, ...)
{
    CCArray* items = CCArray::create();
    va_list args;
    va_start(args, item);
    for (CCMenuItem* i = item; i; i = va_arg(args, CCMenuItem*)) {
        items->addObject(i);
    }
    va_end(args);
    return createWithArray(items);
}

CCMenu* CCMenu::createWithItem(CCMenuItem* item) { return create(item, nullptr); }

CCMenu* CCMenu::createWithArray(CCArray* items)
{
    return initAndAutorelease<CCMenu>([&](CCMenu* m) { return m->initWithArray(items); });
}

bool CCMenu::init() { return initWithArray(nullptr); }

bool CCMenu::initWithArray(CCArray* items)
{
    if (!CCLayer::init()) {
        return false;
    }
    m_nTouchPriority = kCCMenuHandlerPriority;
    setTouchMode(kCCTouchesOneByOne);
    setTouchEnabled(true);
    m_bEnabled = true;
    // Placed at the centre of the screen, items relative to it.
    CCSize s = CCDirector::sharedDirector()->getWinSize();
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(CCPoint(0.5f, 0.5f));
    setContentSize(s);
    setPosition(CCPoint(s.width / 2, s.height / 2));
    if (items) {
        int z = 0;
        for (CCObject* o : std::vector<CCObject*>(items->data())) {
            if (auto* item = dynamic_cast<CCMenuItem*>(o)) {
                addChild(item, z++);
            }
        }
    }
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    m_eState = kCCMenuStateWaiting;
    return true;
}

void CCMenu::registerWithTouchDispatcher()
{
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, m_nTouchPriority, true);
    m_bTouchRegistered = true;
}

void CCMenu::setHandlerPriority(int priority)
{
    m_nTouchPriority = priority;
    if (m_bTouchRegistered) {
        CCDirector::sharedDirector()->getTouchDispatcher()->setPriority(priority, this);
    }
}

void CCMenu::setSelectedItem(CCMenuItem* item)
{
    CC_SAFE_RETAIN(item);
    CC_SAFE_RELEASE(m_pSelectedItem);
    m_pSelectedItem = item;
}

CCMenuItem* CCMenu::itemForTouch(CCTouch* touch)
{
    if (!m_pChildren) {
        return nullptr;
    }
    CCPoint location = touch->getLocation();
    for (CCObject* o : m_pChildren->data()) {
        auto* item = dynamic_cast<CCMenuItem*>(o);
        if (!item || !item->isVisible() || !item->isEnabled()) {
            continue;
        }
        CCPoint local = item->convertToNodeSpace(location);
        CCRect r = item->rect();
        r.origin = CCPointZero;
        if (r.containsPoint(local) && CCScrollView::showsPointAt(item, location)) {
            return item;
        }
    }
    return nullptr;
}

bool CCMenu::ccTouchBegan(CCTouch* touch, CCEvent*)
{
    if (m_eState != kCCMenuStateWaiting || !m_bVisible || !m_bEnabled) {
        return false;
    }
    for (CCNode* n = m_pParent; n; n = n->getParent()) {
        if (!n->isVisible()) {
            return false;
        }
    }
    setSelectedItem(itemForTouch(touch));
    if (!m_pSelectedItem) {
        return false;
    }
    m_eState = kCCMenuStateTrackingTouch;
    m_pSelectedItem->selected();
    return true;
}

void CCMenu::ccTouchMoved(CCTouch* touch, CCEvent*)
{
    if (m_eState != kCCMenuStateTrackingTouch) {
        return;
    }
    CCMenuItem* current = itemForTouch(touch);
    if (current != m_pSelectedItem) {
        if (m_pSelectedItem) {
            m_pSelectedItem->unselected();
        }
        setSelectedItem(current);
        if (m_pSelectedItem) {
            m_pSelectedItem->selected();
        }
    }
}

void CCMenu::ccTouchEnded(CCTouch* touch, CCEvent*)
{
    if (m_eState != kCCMenuStateTrackingTouch) {
        return;
    }
    m_eState = kCCMenuStateWaiting;
    CCMenuItem* item = m_pSelectedItem;
    m_pSelectedItem = nullptr;  // our reference moves to `item`
    if (!item) {
        return;
    }
    retain();  // the selector may remove this menu
    item->unselected();
    // Only a release on the item activates it, wherever the last move was.
    if (itemForTouch(touch) == item) {
        item->activate();
    }
    item->release();
    release();
}

void CCMenu::ccTouchCancelled(CCTouch*, CCEvent*)
{
    if (m_pSelectedItem) {
        m_pSelectedItem->unselected();
    }
    setSelectedItem(nullptr);
    m_eState = kCCMenuStateWaiting;
}

void CCMenu::onExit()
{
    if (m_eState == kCCMenuStateTrackingTouch) {
        ccTouchCancelled(nullptr, nullptr);
    }
    CCLayerRGBA::onExit();
}

void CCMenu::removeChild(CCNode* child, bool cleanup)
{
    if (child && child == m_pSelectedItem) {
        m_pSelectedItem->unselected();
        setSelectedItem(nullptr);
    }
    CCLayerRGBA::removeChild(child, cleanup);
}

} // namespace engine
