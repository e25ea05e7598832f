#include "engine/core/CCTouch.h"

#include <algorithm>

#include "engine/core/CCDirector.h"

namespace engine {

namespace {
CCPoint toGL(const CCPoint& p) { return CCDirector::sharedDirector()->convertToGL(p); }

CCObject* asObject(CCTouchDelegate* d) { return dynamic_cast<CCObject*>(d); }
} // namespace

CCPoint CCTouch::getLocation() const { return toGL(m_point); }
CCPoint CCTouch::getPreviousLocation() const { return toGL(m_prevPoint); }
CCPoint CCTouch::getStartLocation() const { return toGL(m_startPoint); }

void CCTouch::setTouchInfo(int id, float x, float y)
{
    m_nId = id;
    m_prevPoint = m_startPointCaptured ? m_point : CCPoint(x, y);
    m_point = CCPoint(x, y);
    if (!m_startPointCaptured) {
        m_startPoint = m_point;
        m_startPointCaptured = true;
    }
}

CCSet::~CCSet()
{
    for (CCObject* o : m_objects) {
        o->release();
    }
}

void CCSet::addObject(CCObject* object)
{
    if (object && !containsObject(object)) {
        object->retain();
        m_objects.push_back(object);
    }
}

void CCSet::removeObject(CCObject* object)
{
    auto it = std::find(m_objects.begin(), m_objects.end(), object);
    if (it != m_objects.end()) {
        m_objects.erase(it);
        object->release();
    }
}

bool CCSet::containsObject(CCObject* object) const
{
    return std::find(m_objects.begin(), m_objects.end(), object) != m_objects.end();
}

// ---------------------------------------------------------------------------

CCTouchDispatcher::~CCTouchDispatcher() { removeAllDelegates(); }

// A delegate may be both a standard and a targeted one (a layer with touch on that also claims
// single touches); each kind is registered once.
void CCTouchDispatcher::add(CCTouchDelegate* delegate, int priority, bool targeted, bool swallows)
{
    if (!delegate || std::any_of(m_handlers.begin(), m_handlers.end(), [&](const HandlerPtr& h) {
            return h->delegate == delegate && h->targeted == targeted;
        })) {
        return;
    }
    auto h = std::make_shared<Handler>();
    h->delegate = delegate;
    h->priority = priority;
    h->targeted = targeted;
    h->swallows = swallows;
    h->order = m_nextOrder++;
    if (CCObject* o = asObject(delegate)) {
        o->retain();  // registered delegates stay alive until removed
    }
    m_handlers.push_back(h);
    sortHandlers();
}

void CCTouchDispatcher::sortHandlers()
{
    std::stable_sort(m_handlers.begin(), m_handlers.end(), [](const HandlerPtr& a, const HandlerPtr& b) {
        if (a->priority != b->priority) return a->priority < b->priority;
        return a->order < b->order;
    });
}

void CCTouchDispatcher::addTargetedDelegate(CCTouchDelegate* delegate, int priority, bool swallowsTouches)
{
    add(delegate, priority, true, swallowsTouches);
}

void CCTouchDispatcher::addStandardDelegate(CCTouchDelegate* delegate, int priority)
{
    add(delegate, priority, false, false);
}

void CCTouchDispatcher::removeDelegate(CCTouchDelegate* delegate)
{
    for (auto it = m_handlers.begin(); it != m_handlers.end();) {
        if ((*it)->delegate != delegate) {
            ++it;
            continue;
        }
        (*it)->removed = true;
        it = m_handlers.erase(it);
        if (CCObject* o = asObject(delegate)) {
            o->release();
        }
    }
}

void CCTouchDispatcher::removeAllDelegates()
{
    std::vector<HandlerPtr> old;
    old.swap(m_handlers);
    for (const HandlerPtr& h : old) {
        h->removed = true;
        if (CCObject* o = asObject(h->delegate)) {
            o->release();
        }
    }
}

void CCTouchDispatcher::setPriority(int priority, CCTouchDelegate* delegate)
{
    for (const HandlerPtr& h : m_handlers) {
        if (h->delegate == delegate) {
            h->priority = priority;
        }
    }
    sortHandlers();
}

bool CCTouchDispatcher::isRegistered(CCTouchDelegate* delegate) const
{
    return std::any_of(m_handlers.begin(), m_handlers.end(),
                       [&](const HandlerPtr& h) { return h->delegate == delegate; });
}

int CCTouchDispatcher::priorityOf(CCTouchDelegate* delegate) const
{
    for (const HandlerPtr& h : m_handlers) {
        if (h->delegate == delegate) return h->priority;
    }
    return 0;
}

void CCTouchDispatcher::dispatch(CCSet* touches, CCEvent* event, int kind)
{
    if (!m_bDispatchEvents || !touches) {
        return;
    }
    // A snapshot: delegates added or removed while dispatching take effect for the next touch.
    std::vector<HandlerPtr> handlers = m_handlers;
    std::vector<CCObject*> keepAlive;
    for (const HandlerPtr& h : handlers) {
        if (CCObject* o = asObject(h->delegate)) {
            o->retain();
            keepAlive.push_back(o);
        }
    }
    CCSet* remaining = new CCSet();
    for (CCObject* o : *touches) {
        remaining->addObject(o);
    }
    for (CCObject* o : std::vector<CCObject*>(touches->begin(), touches->end())) {
        auto* touch = static_cast<CCTouch*>(o);
        for (const HandlerPtr& h : handlers) {
            if (!h->targeted || h->removed) {
                continue;
            }
            bool claimed = false;
            if (kind == kCCTouchBegan) {
                claimed = h->delegate->ccTouchBegan(touch, event);
                if (claimed && !h->removed) {
                    h->claimed.push_back(touch);
                }
            } else {
                auto it = std::find(h->claimed.begin(), h->claimed.end(), touch);
                if (it != h->claimed.end()) {
                    claimed = true;
                    if (kind == kCCTouchMoved) {
                        h->delegate->ccTouchMoved(touch, event);
                    } else {
                        h->claimed.erase(std::find(h->claimed.begin(), h->claimed.end(), touch));
                        if (kind == kCCTouchEnded) {
                            h->delegate->ccTouchEnded(touch, event);
                        } else {
                            h->delegate->ccTouchCancelled(touch, event);
                        }
                    }
                }
            }
            if (claimed && h->swallows) {
                remaining->removeObject(touch);
                break;
            }
        }
    }
    if (remaining->count() > 0) {
        for (const HandlerPtr& h : handlers) {
            if (h->targeted || h->removed) {
                continue;
            }
            switch (kind) {
            case kCCTouchBegan: h->delegate->ccTouchesBegan(remaining, event); break;
            case kCCTouchMoved: h->delegate->ccTouchesMoved(remaining, event); break;
            case kCCTouchEnded: h->delegate->ccTouchesEnded(remaining, event); break;
            default: h->delegate->ccTouchesCancelled(remaining, event); break;
            }
        }
    }
    remaining->release();
    for (CCObject* o : keepAlive) {
        o->release();
    }
}

void CCTouchDispatcher::touchesBegan(CCSet* touches, CCEvent* event) { dispatch(touches, event, kCCTouchBegan); }
void CCTouchDispatcher::touchesMoved(CCSet* touches, CCEvent* event) { dispatch(touches, event, kCCTouchMoved); }
void CCTouchDispatcher::touchesEnded(CCSet* touches, CCEvent* event) { dispatch(touches, event, kCCTouchEnded); }
void CCTouchDispatcher::touchesCancelled(CCSet* touches, CCEvent* event) { dispatch(touches, event, kCCTouchCancelled); }

} // namespace engine
