#pragma once
// A layer that shows a window (the view size) onto a larger container node and lets a finger
// drag the container, with an inertial glide and a bounce back at the ends, both stepped on the
// ticked, time-scaled clock. It also keeps:
//  - a scrolling flag: true from the end of a drag that moved the content (the glide starts), or
//    from the start of an animated offset change, until the glide or the animation stops; a
//    finger that lands on a moving view stops it and the view counts as scrolling until that
//    finger lifts, so a tap on a gliding list can be told apart;
//  - a scroll lock: while set, touch moves do not drag the content (touches are still claimed);
//  - glide tuning (rate, stop distance, over-run bounds, step cap), settable and readable;
//  - a delegate told of eight events.
// The view is a targeted touch delegate that does not swallow; subclasses override the four
// touch handlers and chain to these. While it clips, the controls and menu items in its container
// take only touches inside its window (showsPointAt).

#include <functional>
#include <vector>

#include "engine/core/CCLayer.h"

namespace engine {

class CCScrollView;
class CCTouch;

enum CCScrollViewDirection {
    kCCScrollViewDirectionNone = -1,
    kCCScrollViewDirectionHorizontal = 0,
    kCCScrollViewDirectionVertical,
    kCCScrollViewDirectionBoth
};

class CCScrollViewDelegate {
public:
    virtual ~CCScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(CCScrollView*) {}
    virtual void scrollViewDidZoom(CCScrollView*) {}
    // The scrolling flag went up / down.
    virtual void scrollViewDidStartScroll(CCScrollView*) {}
    virtual void scrollViewDidStopScroll(CCScrollView*) {}
    // A touch was claimed; the drag moved the content for the first time; the touch lifted.
    virtual void scrollViewDidTouchBegan(CCScrollView*) {}
    virtual void scrollViewDidTouchMode(CCScrollView*) {}
    virtual void scrollViewDidTouchEnded(CCScrollView*) {}
    // An animated change of the content offset reached its end.
    virtual void scrollViewSetContentOffAnimated(CCScrollView*) {}
};

class CCScrollView : public CCLayer {
public:
    CCScrollView();
    ~CCScrollView() override;
    static CCScrollView* create();  // a 200 x 200 view with a fresh container
    static CCScrollView* create(const CCSize& viewSize, CCNode* container = nullptr);
    bool init() override;
    virtual bool initWithViewSize(const CCSize& viewSize, CCNode* container = nullptr);

    void registerWithTouchDispatcher() override;
    void setTouchEnabled(bool enabled) override;
    void onExit() override;

    // Content offset: the container's position in the view.
    void setContentOffset(const CCPoint& offset, bool animated = false);
    CCPoint getContentOffset() const;
    void setContentOffsetInDuration(const CCPoint& offset, float duration);
    // The container's lowest and highest offsets: "at the top" is x at its max and y at its min.
    CCPoint minContainerOffset() const;
    CCPoint maxContainerOffset() const;

    void setZoomScale(float scale);
    void setZoomScale(float scale, bool animated);
    float getZoomScale() const;
    void setZoomScaleInDuration(float scale, float duration);
    void setMinScale(float scale) { m_fMinScale = scale; }
    float getMinScale() const { return m_fMinScale; }
    void setMaxScale(float scale) { m_fMaxScale = scale; }
    float getMaxScale() const { return m_fMaxScale; }

    // Whether the node (a child of the container) lies at least partly inside the view.
    bool isNodeVisible(CCNode* node) const;
    // Pause / resume the timers and actions of the container and its children.
    void pause(CCObject* sender);
    void resume(CCObject* sender);

    bool isDragging() const { return m_bDragging; }
    void setDragging(bool dragging) { m_bDragging = dragging; }
    // The finger has moved the content during the current touch. Clearing it before the touch
    // ends keeps the glide from starting.
    bool isTouchMoved() const { return m_bTouchMoved; }
    void setTouchMoved(bool moved) { m_bTouchMoved = moved; }
    bool isBounceable() const { return m_bBounceable; }
    void setBounceable(bool bounceable) { m_bBounceable = bounceable; }
    bool isClippingToBounds() const { return m_bClippingToBounds; }
    void setClippingToBounds(bool clipping) { m_bClippingToBounds = clipping; }

    const CCSize& getViewSize() const { return m_tViewSize; }
    void setViewSize(const CCSize& size);
    CCNode* getContainer() const { return m_pContainer; }
    // Replaces the container (the old one and any other child is removed).
    void setContainer(CCNode* container);
    CCScrollViewDirection getDirection() const { return m_eDirection; }
    virtual void setDirection(CCScrollViewDirection direction) { m_eDirection = direction; }
    CCScrollViewDelegate* getDelegate() const { return m_pDelegate; }
    void setDelegate(CCScrollViewDelegate* delegate) { m_pDelegate = delegate; }
    // The insets follow the sizes and bounds as they change; kept for callers that refresh them.
    void updateInset() {}

    // The view's rectangle in world (GL) coordinates.
    CCRect getViewRect() const;
    // Whether a touch at the world point is shown at the node: false when a clipping scroll view
    // holding the node does not show that point (a row scrolled out of the window takes no tap).
    static bool showsPointAt(const CCNode* node, const CCPoint& worldPoint);

    // Scrolling flag (see the top of this file).
    bool isScrolling() const;
    bool isGliding() const;
    bool isAnimatingOffset() const;
    void setScrollLock(bool locked) { m_bScrollLock = locked; }
    bool isScrollLock() const { return m_bScrollLock; }

    // Glide tuning. Each 1/60 s of scaled time the glide moves by its step and the step is
    // multiplied by the rate (values of 1 and above act as 0.99, so a glide always ends). The
    // glide stops once its step is at most the distance, or when it reaches its over-run
    // bound past an end; then the content bounces back inside the ends. The bounds are how far
    // past an end a drag or a glide may carry the content when bouncing is on (negative: a
    // fifth of the view). The step cap limits the step a glide starts with (0: no cap).
    void setDeaccelRate(float rate) { m_fDeaccelRate = rate; }
    float getDeaccelRate() const { return m_fDeaccelRate; }
    void setDeaccelDist(float dist) { m_fDeaccelDist = dist; }
    float getDeaccelDist() const { return m_fDeaccelDist; }
    void setDeaccelBounds(float bounds) { m_fDeaccelBounds = bounds; }
    float getDeaccelBounds() const { return m_fDeaccelBounds; }
    void setDeaccelMaxStep(float step) { m_fDeaccelMaxStep = step; }
    float getDeaccelMaxStep() const { return m_fDeaccelMaxStep; }

    bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
    void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
    void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
    void ccTouchCancelled(CCTouch* touch, CCEvent* event) override;

    // The content size is the container's.
    void setContentSize(const CCSize& size) override;
    const CCSize& getContentSize() const override;

    // Children go into the container, anchored at their lower-left corner.
    using CCLayer::addChild;
    void addChild(CCNode* child, int zOrder, int tag) override;

    // The glide, a scheduled selector of this node ("unschedule all" stops it).
    void deaccelerateScrolling(float dt);

protected:
    class Tween;

    bool scrollsX() const;
    bool scrollsY() const;
    CCPoint overrunMargin() const;
    CCPoint overrunLow() const;
    CCPoint overrunHigh() const;
    CCPoint clampToEnds(const CCPoint& offset) const;
    void relocateContainer(bool animated);
    void startGlide();
    void finishGlide();
    void stopOffsetAnimation();
    void finishOffsetAnimation();
    void releaseTouches();
    void endTouch(CCTouch* touch, bool mayGlide);
    void reportScrollingChange();
    CCPoint zoomCentre() const;

    CCNode* m_pContainer = nullptr;
    CCScrollViewDelegate* m_pDelegate = nullptr;
    CCSize m_tViewSize;
    CCScrollViewDirection m_eDirection = kCCScrollViewDirectionBoth;
    bool m_bDragging = false;
    bool m_bTouchMoved = false;
    bool m_bBounceable = true;
    bool m_bClippingToBounds = true;
    bool m_bScrollLock = false;
    bool m_bCaught = false;          // a finger stopped a moving view and is still down
    bool m_bReportedScrolling = false;
    float m_fMinScale = 1.f;
    float m_fMaxScale = 1.f;
    float m_fDeaccelRate = 0.95f;
    float m_fDeaccelDist = 1.f;
    float m_fDeaccelBounds = -1.f;
    float m_fDeaccelMaxStep = 0.f;
    CCPoint m_tScrollDistance;       // the glide's step per 1/60 s
    CCPoint m_tTouchPoint;           // last touch point (one finger) or pinch centre, node space
    float m_fTouchLength = 0.f;      // pinch distance in container space
    std::vector<CCTouch*> m_touches; // claimed touches, retained
    Tween* m_pOffsetTween = nullptr; // running on the container
};

} // namespace engine
