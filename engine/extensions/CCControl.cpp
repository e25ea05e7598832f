#include "engine/extensions/CCControl.h"

#include <algorithm>

#include "engine/core/CCDirector.h"
#include "engine/core/CCTouch.h"
#include "engine/extensions/CCScrollView.h"
#include "engine/sprites/InitAndAutorelease.h"

namespace engine {

CCControl* CCControl::create()
{
    return initAndAutorelease<CCControl>([](CCControl* c) { return c->init(); });
}

bool CCControl::init()
{
    if (!CCLayer::init()) {
        return false;
    }
    setTouchMode(kCCTouchesOneByOne);
    m_nTouchPriority = 1;
    m_bEnabled = true;
    m_bSelected = false;
    m_bHighlighted = false;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

CCControlState CCControl::getState() const
{
    if (!m_bEnabled) return CCControlStateDisabled;
    if (m_bHighlighted) return CCControlStateHighlighted;
    if (m_bSelected) return CCControlStateSelected;
    return CCControlStateNormal;
}

void CCControl::setEnabled(bool enabled)
{
    m_bEnabled = enabled;
    needsLayout();
}

void CCControl::setSelected(bool selected)
{
    m_bSelected = selected;
    needsLayout();
}

void CCControl::setHighlighted(bool highlighted)
{
    m_bHighlighted = highlighted;
    needsLayout();
}

bool CCControl::hasVisibleParents() const
{
    for (CCNode* n = m_pParent; n; n = n->getParent()) {
        if (!n->isVisible()) {
            return false;
        }
    }
    return true;
}

void CCControl::addTargetWithActionForControlEvents(CCObject* target, SEL_CCControlHandler action,
                                                    CCControlEvent events)
{
    for (int i = 0; i < kControlEventTotalNumber; ++i) {
        if (events & (1u << i)) {
            m_dispatchTable[i].push_back(Invocation{target, action});
        }
    }
}

void CCControl::removeTargetWithActionForControlEvents(CCObject* target, SEL_CCControlHandler action,
                                                       CCControlEvent events)
{
    for (int i = 0; i < kControlEventTotalNumber; ++i) {
        if (events & (1u << i)) {
            auto& list = m_dispatchTable[i];
            list.erase(std::remove_if(list.begin(), list.end(),
                                      [&](const Invocation& inv) {
                                          return (!target || inv.target == target) &&
                                                 (!action || inv.action == action);
                                      }),
                       list.end());
        }
    }
}

void CCControl::sendActionsForControlEvents(CCControlEvent events)
{
    retain();  // a handler may remove this control
    for (int i = 0; i < kControlEventTotalNumber; ++i) {
        if (!(events & (1u << i))) {
            continue;
        }
        std::vector<Invocation> calls = m_dispatchTable[i];
        for (const Invocation& inv : calls) {
            if (inv.target && inv.action) {
                (inv.target->*inv.action)(this, 1u << i);
            }
        }
    }
    release();
}

CCPoint CCControl::getTouchLocation(CCTouch* touch)
{
    CCPoint p = touch->getLocation();
    return m_pParent ? m_pParent->convertToNodeSpace(p) : p;
}

bool CCControl::isTouchInside(CCTouch* touch)
{
    return boundingBox().containsPoint(getTouchLocation(touch)) && CCScrollView::showsPointAt(this, touch->getLocation());
}

void CCControl::registerWithTouchDispatcher()
{
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, m_nTouchPriority, true);
    m_bTouchRegistered = true;
}

} // namespace engine
