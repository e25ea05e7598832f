#pragma once
// Touches and the touch dispatcher. Targeted delegates are served by priority (lower first;
// equal priorities in registration order); a claimed touch's moves and end go only to the
// delegates that claimed it, and a swallowing claimant hides it from the rest. Standard
// delegates then get the unswallowed touches all at once.
//
// Touch dispatch (`engine/core/CCTouch.cpp`): handlers sort by priority, then by arrival (oldest
// first). A delegate may be registered once as a standard and once as a targeted one (a scene whose
// touch is on and that claims single touches for a guide); removal drops both. An icon registered
// before its list hears its touch end first, so a tap check asks whether the finger moved the list
// (`isTouchMoved`), not whether a finger is down (`isDragging`).

#include <memory>
#include <vector>

#include "engine/base/CCGeometry.h"
#include "engine/base/CCObject.h"

namespace engine {

class CCEvent : public CCObject {};

class CCTouch : public CCObject {
public:
    CCTouch() = default;
    int getID() const { return m_nId; }
    // View coordinates: design points, origin top-left.
    CCPoint getLocationInView() const { return m_point; }
    CCPoint getPreviousLocationInView() const { return m_prevPoint; }
    CCPoint getStartLocationInView() const { return m_startPoint; }
    // GL coordinates: design points, origin bottom-left.
    CCPoint getLocation() const;
    CCPoint getPreviousLocation() const;
    CCPoint getStartLocation() const;
    CCPoint getDelta() const { return getLocation() - getPreviousLocation(); }
    void setTouchInfo(int id, float x, float y);

private:
    int m_nId = 0;
    bool m_startPointCaptured = false;
    CCPoint m_point, m_prevPoint, m_startPoint;
};

// An ordered set of touches (retains its members).
class CCSet : public CCObject {
public:
    ~CCSet() override;
    void addObject(CCObject* object);
    void removeObject(CCObject* object);
    bool containsObject(CCObject* object) const;
    unsigned int count() const { return static_cast<unsigned int>(m_objects.size()); }
    CCObject* anyObject() const { return m_objects.empty() ? nullptr : m_objects.front(); }
    std::vector<CCObject*>::const_iterator begin() const { return m_objects.begin(); }
    std::vector<CCObject*>::const_iterator end() const { return m_objects.end(); }

private:
    std::vector<CCObject*> m_objects;
};

class CCTouchDelegate {
public:
    virtual ~CCTouchDelegate() = default;
    // Targeted (one by one).
    virtual bool ccTouchBegan(CCTouch*, CCEvent*) { return false; }
    virtual void ccTouchMoved(CCTouch*, CCEvent*) {}
    virtual void ccTouchEnded(CCTouch*, CCEvent*) {}
    virtual void ccTouchCancelled(CCTouch*, CCEvent*) {}
    // Standard (all at once).
    virtual void ccTouchesBegan(CCSet*, CCEvent*) {}
    virtual void ccTouchesMoved(CCSet*, CCEvent*) {}
    virtual void ccTouchesEnded(CCSet*, CCEvent*) {}
    virtual void ccTouchesCancelled(CCSet*, CCEvent*) {}
};
typedef CCTouchDelegate CCTargetedTouchDelegate;
typedef CCTouchDelegate CCStandardTouchDelegate;

enum {
    kCCTouchBegan,
    kCCTouchMoved,
    kCCTouchEnded,
    kCCTouchCancelled,
};

class CCTouchDispatcher : public CCObject {
public:
    CCTouchDispatcher() = default;
    ~CCTouchDispatcher() override;

    void addTargetedDelegate(CCTouchDelegate* delegate, int priority, bool swallowsTouches);
    void addStandardDelegate(CCTouchDelegate* delegate, int priority);
    void removeDelegate(CCTouchDelegate* delegate);
    void removeAllDelegates();
    void setPriority(int priority, CCTouchDelegate* delegate);
    bool isRegistered(CCTouchDelegate* delegate) const;
    int priorityOf(CCTouchDelegate* delegate) const;  // 0 when not registered
    void setDispatchEvents(bool on) { m_bDispatchEvents = on; }
    bool isDispatchEvents() const { return m_bDispatchEvents; }

    void touchesBegan(CCSet* touches, CCEvent* event);
    void touchesMoved(CCSet* touches, CCEvent* event);
    void touchesEnded(CCSet* touches, CCEvent* event);
    void touchesCancelled(CCSet* touches, CCEvent* event);

private:
    struct Handler {
        CCTouchDelegate* delegate = nullptr;
        int priority = 0;
        bool targeted = false;
        bool swallows = false;
        unsigned long order = 0;
        bool removed = false;
        std::vector<CCTouch*> claimed;  // targeted handlers: touches claimed
    };
    using HandlerPtr = std::shared_ptr<Handler>;
    void add(CCTouchDelegate* delegate, int priority, bool targeted, bool swallows);
    void sortHandlers();
    void dispatch(CCSet* touches, CCEvent* event, int kind);

    std::vector<HandlerPtr> m_handlers;
    unsigned long m_nextOrder = 0;
    bool m_bDispatchEvents = true;
};

} // namespace engine
