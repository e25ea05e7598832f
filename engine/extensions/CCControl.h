#pragma once
// The base of controls: enabled, selected and highlighted switches with a state derived from
// them, and targets called with (sender, event) for each event of the mask they were added
// for. A control is a targeted touch delegate that swallows the touches it claims, at its
// touch priority (1 unless set).

#include <vector>

#include "engine/core/CCLayer.h"

namespace engine {

enum {
    CCControlEventTouchDown = 1 << 0,
    CCControlEventTouchDragInside = 1 << 1,
    CCControlEventTouchDragOutside = 1 << 2,
    CCControlEventTouchDragEnter = 1 << 3,
    CCControlEventTouchDragExit = 1 << 4,
    CCControlEventTouchUpInside = 1 << 5,
    CCControlEventTouchUpOutside = 1 << 6,
    CCControlEventTouchCancel = 1 << 7,
    CCControlEventValueChanged = 1 << 8,
};
typedef unsigned int CCControlEvent;
constexpr int kControlEventTotalNumber = 9;

enum {
    CCControlStateNormal = 1 << 0,
    CCControlStateHighlighted = 1 << 1,
    CCControlStateDisabled = 1 << 2,
    CCControlStateSelected = 1 << 3,
};
typedef unsigned int CCControlState;

class CCControl : public CCLayerRGBA {
public:
    CCControl() = default;
    ~CCControl() override = default;
    static CCControl* create();
    bool init() override;

    // Disabled when not enabled, else highlighted while held, else selected, else normal.
    virtual CCControlState getState() const;
    virtual void setEnabled(bool enabled);
    virtual bool isEnabled() const { return m_bEnabled; }
    virtual void setSelected(bool selected);
    virtual bool isSelected() const { return m_bSelected; }
    virtual void setHighlighted(bool highlighted);
    virtual bool isHighlighted() const { return m_bHighlighted; }
    // Every ancestor is visible.
    bool hasVisibleParents() const;
    virtual void needsLayout() {}

    // Targets are not retained; one added twice is called twice.
    virtual void addTargetWithActionForControlEvents(CCObject* target, SEL_CCControlHandler action,
                                                     CCControlEvent events);
    // A null target or action matches any.
    virtual void removeTargetWithActionForControlEvents(CCObject* target, SEL_CCControlHandler action,
                                                        CCControlEvent events);
    virtual void sendActionsForControlEvents(CCControlEvent events);

    // The touch in the parent's space, and whether it lies on this control.
    virtual CCPoint getTouchLocation(CCTouch* touch);
    virtual bool isTouchInside(CCTouch* touch);

    void registerWithTouchDispatcher() override;

protected:
    struct Invocation {
        CCObject* target;
        SEL_CCControlHandler action;
    };
    std::vector<Invocation> m_dispatchTable[kControlEventTotalNumber];
    bool m_bEnabled = true;
    bool m_bSelected = false;
    bool m_bHighlighted = false;
};

} // namespace engine
