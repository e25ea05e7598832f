#include "engine/extensions/CCScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/CCAction.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCTouch.h"
#include "engine/sprites/InitAndAutorelease.h"

namespace engine {

namespace {
constexpr float kBounceDuration = 0.15f;
constexpr float kFrame = 1.f / 60.f;
constexpr float kMaxGlideRate = 0.99f;
constexpr float kMinGlideStep = 0.01f;
constexpr float kDefaultBoundsRatio = 0.2f;

// Clamps into [lo, hi]; when the range is empty (content smaller than the view) lo wins,
// which keeps the content's top (or right) edge at the view's.
float clampAxis(float v, float lo, float hi) { return std::max(std::min(v, hi), lo); }

CCPoint lerp(const CCPoint& a, const CCPoint& b, float t) { return a + (b - a) * t; }
} // namespace

// A timed tween stepped by the action manager; the owner may detach it before it ends.
class CCScrollView::Tween : public CCFiniteTimeAction {
public:
    Tween(float duration, std::function<void(float)> apply) : m_apply(std::move(apply)) { m_fDuration = duration; }
    bool isDone() override { return m_elapsed >= m_fDuration; }
    void step(float dt) override
    {
        m_elapsed += dt;
        float t = m_fDuration > 0.f ? std::min(1.f, m_elapsed / m_fDuration) : 1.f;
        if (m_elapsed >= m_fDuration) {
            t = 1.f;
        }
        std::function<void(float)> apply = m_apply;  // the callback may detach this tween
        if (apply) {
            apply(t);
        }
    }
    void detach() { m_apply = nullptr; }

private:
    std::function<void(float)> m_apply;
    float m_elapsed = 0.f;
};

CCScrollView::CCScrollView() = default;

CCScrollView::~CCScrollView()
{
    stopOffsetAnimation();
    releaseTouches();
}

CCScrollView* CCScrollView::create()
{
    return initAndAutorelease<CCScrollView>([](CCScrollView* v) { return v->init(); });
}

CCScrollView* CCScrollView::create(const CCSize& viewSize, CCNode* container)
{
    return initAndAutorelease<CCScrollView>([&](CCScrollView* v) { return v->initWithViewSize(viewSize, container); });
}

bool CCScrollView::init() { return initWithViewSize(CCSize(200, 200), nullptr); }

bool CCScrollView::initWithViewSize(const CCSize& viewSize, CCNode* container)
{
    if (!CCLayer::init()) {
        return false;
    }
    if (!container) {
        container = CCLayer::create();
        container->ignoreAnchorPointForPosition(false);
        container->setAnchorPoint(CCPoint(0, 0));
    }
    setContainer(container);
    setViewSize(viewSize);
    setTouchMode(kCCTouchesOneByOne);
    setTouchEnabled(true);
    return true;
}

void CCScrollView::registerWithTouchDispatcher()
{
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(), false);
    m_bTouchRegistered = true;
}

void CCScrollView::setTouchEnabled(bool enabled)
{
    CCLayer::setTouchEnabled(enabled);
    if (!enabled) {
        releaseTouches();
    }
}

void CCScrollView::onExit()
{
    releaseTouches();  // their ends will not arrive once the view is off the dispatcher
    CCLayer::onExit();
}

void CCScrollView::releaseTouches()
{
    for (CCTouch* t : m_touches) {
        t->release();
    }
    m_touches.clear();
    m_bDragging = false;
    m_bTouchMoved = false;
    m_bCaught = false;
}

// ---------------------------------------------------------------------------
// Offsets and sizes

bool CCScrollView::scrollsX() const
{
    return m_eDirection == kCCScrollViewDirectionHorizontal || m_eDirection == kCCScrollViewDirectionBoth;
}

bool CCScrollView::scrollsY() const
{
    return m_eDirection == kCCScrollViewDirectionVertical || m_eDirection == kCCScrollViewDirectionBoth;
}

CCPoint CCScrollView::getContentOffset() const { return m_pContainer ? m_pContainer->getPosition() : CCPointZero; }

CCPoint CCScrollView::maxContainerOffset() const { return CCPoint(0, 0); }

CCPoint CCScrollView::minContainerOffset() const
{
    if (!m_pContainer) {
        return CCPoint(0, 0);
    }
    const CCSize& content = m_pContainer->getContentSize();
    return CCPoint(m_tViewSize.width - content.width * m_pContainer->getScaleX(),
                   m_tViewSize.height - content.height * m_pContainer->getScaleY());
}

CCPoint CCScrollView::overrunMargin() const
{
    if (!m_bBounceable) {
        return CCPointZero;
    }
    if (m_fDeaccelBounds >= 0.f) {
        return CCPoint(m_fDeaccelBounds, m_fDeaccelBounds);
    }
    return CCPoint(m_tViewSize.width, m_tViewSize.height) * kDefaultBoundsRatio;
}

CCPoint CCScrollView::overrunLow() const { return minContainerOffset() - overrunMargin(); }

CCPoint CCScrollView::overrunHigh() const { return maxContainerOffset() + overrunMargin(); }

CCPoint CCScrollView::clampToEnds(const CCPoint& offset) const
{
    CCPoint lo = minContainerOffset();
    CCPoint hi = maxContainerOffset();
    CCPoint out = offset;
    if (scrollsX()) {
        out.x = clampAxis(offset.x, lo.x, hi.x);
    }
    if (scrollsY()) {
        out.y = clampAxis(offset.y, lo.y, hi.y);
    }
    return out;
}

void CCScrollView::setContentOffset(const CCPoint& offset, bool animated)
{
    if (animated) {
        setContentOffsetInDuration(offset, kBounceDuration);
        return;
    }
    if (!m_pContainer) {
        return;
    }
    m_pContainer->setPosition(m_bBounceable ? offset : clampToEnds(offset));
    if (m_pDelegate) {
        m_pDelegate->scrollViewDidScroll(this);
    }
    reportScrollingChange();
}

void CCScrollView::setContentOffsetInDuration(const CCPoint& offset, float duration)
{
    if (!m_pContainer) {
        return;
    }
    stopOffsetAnimation();
    CCPoint from = m_pContainer->getPosition();
    if (duration <= 0.f || from == offset) {
        // Nothing to animate: set at once, with no start or stop of scrolling.
        setContentOffset(offset, false);
        return;
    }
    m_pOffsetTween = new Tween(duration, [this, from, offset](float t) {
        if (!m_pContainer) {
            return;
        }
        m_pContainer->setPosition(t >= 1.f ? offset : lerp(from, offset, t));
        if (m_pDelegate) {
            m_pDelegate->scrollViewDidScroll(this);
        }
        if (t >= 1.f) {
            finishOffsetAnimation();
        }
    });
    m_pContainer->runAction(m_pOffsetTween);
    reportScrollingChange();
}

void CCScrollView::stopOffsetAnimation()
{
    if (!m_pOffsetTween) {
        return;
    }
    Tween* tween = m_pOffsetTween;
    m_pOffsetTween = nullptr;
    tween->detach();
    if (m_pContainer) {
        m_pContainer->stopAction(tween);
    }
    tween->release();
}

void CCScrollView::finishOffsetAnimation()
{
    retain();  // the delegate may let go of this view
    stopOffsetAnimation();
    if (m_pDelegate) {
        m_pDelegate->scrollViewSetContentOffAnimated(this);
    }
    reportScrollingChange();
    release();
}

void CCScrollView::setViewSize(const CCSize& size)
{
    m_tViewSize = size;
    CCLayer::setContentSize(size);
}

void CCScrollView::setContainer(CCNode* container)
{
    if (!container || container == m_pContainer) {
        return;
    }
    container->retain();
    stopOffsetAnimation();
    removeAllChildrenWithCleanup(true);
    m_pContainer = container;
    container->ignoreAnchorPointForPosition(false);
    container->setAnchorPoint(CCPoint(0, 0));
    CCLayer::addChild(container, container->getZOrder(), container->getTag());
    container->release();
    setViewSize(m_tViewSize);
}

void CCScrollView::setContentSize(const CCSize& size)
{
    if (m_pContainer) {
        m_pContainer->setContentSize(size);
    } else {
        CCLayer::setContentSize(size);
    }
}

const CCSize& CCScrollView::getContentSize() const
{
    return m_pContainer ? m_pContainer->getContentSize() : CCLayer::getContentSize();
}

void CCScrollView::addChild(CCNode* child, int zOrder, int tag)
{
    if (!child) {
        return;
    }
    child->ignoreAnchorPointForPosition(false);
    child->setAnchorPoint(CCPoint(0, 0));
    if (m_pContainer && child != m_pContainer) {
        m_pContainer->addChild(child, zOrder, tag);
    } else {
        CCLayer::addChild(child, zOrder, tag);
    }
}

CCRect CCScrollView::getViewRect() const
{
    return CCRectApplyAffineTransform(CCRect(0, 0, m_tViewSize.width, m_tViewSize.height), nodeToWorldTransform());
}

bool CCScrollView::showsPointAt(const CCNode* node, const CCPoint& worldPoint)
{
    for (const CCNode* n = node ? node->getParent() : nullptr; n; n = n->getParent()) {
        auto* view = dynamic_cast<const CCScrollView*>(n);
        if (view && view->isClippingToBounds() && !view->getViewRect().containsPoint(worldPoint)) {
            return false;
        }
    }
    return true;
}

bool CCScrollView::isNodeVisible(CCNode* node) const
{
    if (!node) {
        return false;
    }
    CCPoint offset = getContentOffset();
    float scale = getZoomScale();
    CCRect view(-offset.x / scale, -offset.y / scale, m_tViewSize.width / scale, m_tViewSize.height / scale);
    return view.intersectsRect(node->boundingBox());
}

void CCScrollView::pause(CCObject*)
{
    if (!m_pContainer) {
        return;
    }
    m_pContainer->pauseSchedulerAndActions();
    if (CCArray* children = m_pContainer->getChildren()) {
        for (CCObject* o : std::vector<CCObject*>(children->data())) {
            static_cast<CCNode*>(o)->pauseSchedulerAndActions();
        }
    }
}

void CCScrollView::resume(CCObject*)
{
    if (!m_pContainer) {
        return;
    }
    if (CCArray* children = m_pContainer->getChildren()) {
        for (CCObject* o : std::vector<CCObject*>(children->data())) {
            static_cast<CCNode*>(o)->resumeSchedulerAndActions();
        }
    }
    m_pContainer->resumeSchedulerAndActions();
}

// ---------------------------------------------------------------------------
// Zoom

float CCScrollView::getZoomScale() const { return m_pContainer ? m_pContainer->getScale() : 1.f; }

CCPoint CCScrollView::zoomCentre() const
{
    if (m_fTouchLength == 0.f) {
        return convertToWorldSpace(CCPoint(m_tViewSize.width * 0.5f, m_tViewSize.height * 0.5f));
    }
    return convertToWorldSpace(m_tTouchPoint);
}

void CCScrollView::setZoomScale(float scale)
{
    if (!m_pContainer) {
        return;
    }
    scale = std::max(m_fMinScale, std::min(m_fMaxScale, scale));
    if (m_pContainer->getScale() == scale) {
        return;
    }
    // Keep the zoom centre fixed on screen.
    CCPoint centre = zoomCentre();
    CCPoint inContainer = m_pContainer->convertToNodeSpace(centre);
    m_pContainer->setScale(scale);
    CCPoint moved = m_pContainer->convertToWorldSpace(inContainer);
    CCPoint shift = convertToNodeSpace(centre) - convertToNodeSpace(moved);
    if (m_pDelegate) {
        m_pDelegate->scrollViewDidZoom(this);
    }
    setContentOffset(m_pContainer->getPosition() + shift);
}

void CCScrollView::setZoomScale(float scale, bool animated)
{
    if (animated) {
        setZoomScaleInDuration(scale, kBounceDuration);
    } else {
        setZoomScale(scale);
    }
}

void CCScrollView::setZoomScaleInDuration(float scale, float duration)
{
    if (duration <= 0.f) {
        setZoomScale(scale);
        return;
    }
    float from = getZoomScale();
    if (from == scale) {
        return;
    }
    runAction(new Tween(duration, [this, from, scale](float t) { setZoomScale(from + (scale - from) * t); }))
        ->release();
}

// ---------------------------------------------------------------------------
// Scrolling flag and glide

bool CCScrollView::isGliding() const
{
    return isScheduled(schedule_selector(CCScrollView::deaccelerateScrolling));
}

bool CCScrollView::isAnimatingOffset() const
{
    return m_pOffsetTween && CCDirector::sharedDirector()->getActionManager()->isActionRunning(m_pOffsetTween);
}

bool CCScrollView::isScrolling() const { return m_bCaught || isGliding() || isAnimatingOffset(); }

void CCScrollView::reportScrollingChange()
{
    bool now = isScrolling();
    if (now == m_bReportedScrolling) {
        return;
    }
    m_bReportedScrolling = now;
    if (!m_pDelegate) {
        return;
    }
    if (now) {
        m_pDelegate->scrollViewDidStartScroll(this);
    } else {
        m_pDelegate->scrollViewDidStopScroll(this);
    }
}

void CCScrollView::startGlide()
{
    if (m_fDeaccelMaxStep > 0.f) {
        m_tScrollDistance.x = clampAxis(m_tScrollDistance.x, -m_fDeaccelMaxStep, m_fDeaccelMaxStep);
        m_tScrollDistance.y = clampAxis(m_tScrollDistance.y, -m_fDeaccelMaxStep, m_fDeaccelMaxStep);
    }
    schedule(schedule_selector(CCScrollView::deaccelerateScrolling));
}

void CCScrollView::deaccelerateScrolling(float dt)
{
    if (!m_pContainer || m_bDragging) {
        finishGlide();
        return;
    }
    float frames = dt / kFrame;
    CCPoint target = m_pContainer->getPosition() + m_tScrollDistance * frames;
    CCPoint lo = overrunLow();
    CCPoint hi = overrunHigh();
    CCPoint clamped(clampAxis(target.x, lo.x, hi.x), clampAxis(target.y, lo.y, hi.y));
    if (!scrollsX()) clamped.x = target.x;
    if (!scrollsY()) clamped.y = target.y;
    bool hitBound = clamped != target;
    float rate = std::max(0.f, std::min(m_fDeaccelRate, kMaxGlideRate));
    m_tScrollDistance = m_tScrollDistance * std::pow(rate, frames);
    setContentOffset(clamped);
    float stopAt = std::max(m_fDeaccelDist, kMinGlideStep);
    bool slow = std::fabs(m_tScrollDistance.x) <= stopAt && std::fabs(m_tScrollDistance.y) <= stopAt;
    if (hitBound || slow) {
        finishGlide();
    }
}

void CCScrollView::finishGlide()
{
    retain();
    relocateContainer(true);  // starts the bounce before the glide ends, so scrolling goes on
    unschedule(schedule_selector(CCScrollView::deaccelerateScrolling));
    m_tScrollDistance = CCPointZero;
    reportScrollingChange();
    release();
}

void CCScrollView::relocateContainer(bool animated)
{
    CCPoint now = getContentOffset();
    CCPoint inside = clampToEnds(now);
    if (inside != now) {
        setContentOffset(inside, animated);
    }
}

// ---------------------------------------------------------------------------
// Touches

bool CCScrollView::ccTouchBegan(CCTouch* touch, CCEvent*)
{
    if (!isVisible() || !m_pContainer) {
        return false;
    }
    if (m_touches.size() >= 2 || m_bTouchMoved || !getViewRect().containsPoint(touch->getLocation())) {
        return false;
    }
    if (std::find(m_touches.begin(), m_touches.end(), touch) == m_touches.end()) {
        touch->retain();
        m_touches.push_back(touch);
    }
    if (m_touches.size() == 1) {
        m_tTouchPoint = convertTouchToNodeSpace(touch);
        m_bTouchMoved = false;
        m_bDragging = true;
        m_tScrollDistance = CCPointZero;
        m_fTouchLength = 0.f;
        if (isGliding() || isAnimatingOffset()) {
            // The finger catches the moving content; it counts as scrolling until it lifts.
            m_bCaught = true;
            unschedule(schedule_selector(CCScrollView::deaccelerateScrolling));
            stopOffsetAnimation();
        }
        if (m_pDelegate) {
            m_pDelegate->scrollViewDidTouchBegan(this);
        }
    } else {
        CCPoint a = convertTouchToNodeSpace(m_touches[0]);
        CCPoint b = convertTouchToNodeSpace(m_touches[1]);
        m_tTouchPoint = (a + b) * 0.5f;
        m_fTouchLength = m_pContainer->convertTouchToNodeSpace(m_touches[0])
                             .getDistance(m_pContainer->convertTouchToNodeSpace(m_touches[1]));
        m_bDragging = false;
    }
    return true;
}

void CCScrollView::ccTouchMoved(CCTouch* touch, CCEvent*)
{
    if (!isVisible() || !m_pContainer ||
        std::find(m_touches.begin(), m_touches.end(), touch) == m_touches.end()) {
        return;
    }
    if (m_touches.size() == 1 && m_bDragging) {
        CCPoint point = convertTouchToNodeSpace(touch);
        CCPoint delta = point - m_tTouchPoint;
        m_tTouchPoint = point;
        if (m_bScrollLock || !getViewRect().containsPoint(touch->getLocation())) {
            return;
        }
        if (!scrollsX()) delta.x = 0;
        if (!scrollsY()) delta.y = 0;
        if (delta == CCPointZero) {
            return;
        }
        if (isAnimatingOffset()) {
            m_bCaught = true;
            stopOffsetAnimation();
        }
        bool first = !m_bTouchMoved;
        m_bTouchMoved = true;
        if (first && m_pDelegate) {
            m_pDelegate->scrollViewDidTouchMode(this);
        }
        CCPoint lo = overrunLow();
        CCPoint hi = overrunHigh();
        CCPoint target = m_pContainer->getPosition() + delta;
        if (scrollsX()) target.x = clampAxis(target.x, lo.x, hi.x);
        if (scrollsY()) target.y = clampAxis(target.y, lo.y, hi.y);
        m_tScrollDistance = delta;
        setContentOffset(target);
    } else if (m_touches.size() == 2 && !m_bDragging) {
        float length = m_pContainer->convertTouchToNodeSpace(m_touches[0])
                           .getDistance(m_pContainer->convertTouchToNodeSpace(m_touches[1]));
        if (m_fTouchLength > 0.f) {
            setZoomScale(getZoomScale() * length / m_fTouchLength);
        }
    }
}

void CCScrollView::ccTouchEnded(CCTouch* touch, CCEvent*) { endTouch(touch, true); }

void CCScrollView::ccTouchCancelled(CCTouch* touch, CCEvent*) { endTouch(touch, false); }

void CCScrollView::endTouch(CCTouch* touch, bool mayGlide)
{
    auto it = std::find(m_touches.begin(), m_touches.end(), touch);
    if (it == m_touches.end()) {
        return;
    }
    retain();  // the delegate may let go of this view
    bool last = m_touches.size() == 1;
    m_touches.erase(it);
    if (last) {
        bool caught = m_bCaught;
        m_bCaught = false;
        if (mayGlide && m_bTouchMoved && m_pContainer) {
            startGlide();
        } else if (caught) {
            relocateContainer(true);
        }
    }
    if (m_pDelegate) {
        m_pDelegate->scrollViewDidTouchEnded(this);
    }
    touch->release();
    if (m_touches.empty()) {
        m_bDragging = false;
        m_bTouchMoved = false;
        m_fTouchLength = 0.f;
    }
    reportScrollingChange();
    release();
}

} // namespace engine
