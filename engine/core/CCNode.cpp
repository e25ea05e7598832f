#include "engine/core/CCNode.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/CCAction.h"
#include "engine/core/CCDirector.h"
#include "engine/core/CCScheduler.h"
#include "engine/core/CCTouch.h"

namespace engine {

namespace {
unsigned int g_orderOfArrival = 1;
constexpr float kDegToRad = 0.01745329252f;
} // namespace

CCPoint CCPointApplyAffineTransform(const CCPoint& p, const CCAffineTransform& t)
{
    return CCPoint(t.a * p.x + t.c * p.y + t.tx, t.b * p.x + t.d * p.y + t.ty);
}

CCAffineTransform CCAffineTransformConcat(const CCAffineTransform& t1, const CCAffineTransform& t2)
{
    CCAffineTransform r;
    r.a = t1.a * t2.a + t1.b * t2.c;
    r.b = t1.a * t2.b + t1.b * t2.d;
    r.c = t1.c * t2.a + t1.d * t2.c;
    r.d = t1.c * t2.b + t1.d * t2.d;
    r.tx = t1.tx * t2.a + t1.ty * t2.c + t2.tx;
    r.ty = t1.tx * t2.b + t1.ty * t2.d + t2.ty;
    return r;
}

CCAffineTransform CCAffineTransformInvert(const CCAffineTransform& t)
{
    float det = t.a * t.d - t.b * t.c;
    if (det == 0.f) {
        return CCAffineTransform{};
    }
    float inv = 1.f / det;
    CCAffineTransform r;
    r.a = inv * t.d;
    r.b = -inv * t.b;
    r.c = -inv * t.c;
    r.d = inv * t.a;
    r.tx = inv * (t.c * t.ty - t.d * t.tx);
    r.ty = inv * (t.b * t.tx - t.a * t.ty);
    return r;
}

CCRect CCRectApplyAffineTransform(const CCRect& rect, const CCAffineTransform& t)
{
    CCPoint corners[4] = {
        CCPointApplyAffineTransform(CCPoint(rect.getMinX(), rect.getMinY()), t),
        CCPointApplyAffineTransform(CCPoint(rect.getMaxX(), rect.getMinY()), t),
        CCPointApplyAffineTransform(CCPoint(rect.getMinX(), rect.getMaxY()), t),
        CCPointApplyAffineTransform(CCPoint(rect.getMaxX(), rect.getMaxY()), t),
    };
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const CCPoint& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return CCRect(minX, minY, maxX - minX, maxY - minY);
}

// ---------------------------------------------------------------------------

CCNode::CCNode() = default;

CCNode::~CCNode()
{
    CC_SAFE_RELEASE(m_pUserObject);
    if (m_pChildren) {
        for (CCObject* o : m_pChildren->data()) {
            static_cast<CCNode*>(o)->m_pParent = nullptr;
        }
        m_pChildren->release();
    }
}

CCNode* CCNode::create()
{
    auto* n = new CCNode();
    n->init();
    n->autorelease();
    return n;
}

bool CCNode::init() { return true; }

void CCNode::insertChild(CCNode* child, int z)
{
    if (!m_pChildren) {
        m_pChildren = new CCArray(4);  // a parent seldom stays at one child
    }
    child->m_nZOrder = z;
    child->m_uOrderOfArrival = g_orderOfArrival++;
    // Children are kept sorted by z: the new child goes after every sibling of its z or lower,
    // found from the end so that appending stays constant time.
    const auto& data = m_pChildren->data();
    auto index = static_cast<unsigned int>(data.size());
    while (index > 0 && static_cast<CCNode*>(data[index - 1])->m_nZOrder > z) {
        --index;
    }
    m_pChildren->insertObject(child, index);
}

void CCNode::addChild(CCNode* child) { addChild(child, child ? child->m_nZOrder : 0, child ? child->m_nTag : 0); }

void CCNode::addChild(CCNode* child, int zOrder) { addChild(child, zOrder, child ? child->m_nTag : 0); }

void CCNode::addChild(CCNode* child, int zOrder, int tag)
{
    if (!child || child->m_pParent) {
        return;  // a node has one parent
    }
    insertChild(child, zOrder);
    child->m_nTag = tag;
    child->setParent(this);
    if (m_bRunning) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

CCNode* CCNode::getChildByTag(int tag) const
{
    if (!m_pChildren) {
        return nullptr;
    }
    for (CCObject* o : m_pChildren->data()) {
        auto* n = static_cast<CCNode*>(o);
        if (n->m_nTag == tag) {
            return n;
        }
    }
    return nullptr;
}

void CCNode::removeFromParent() { removeFromParentAndCleanup(true); }

void CCNode::removeFromParentAndCleanup(bool cleanup)
{
    if (m_pParent) {
        m_pParent->removeChild(this, cleanup);
    }
}

void CCNode::removeChild(CCNode* child) { removeChild(child, true); }

void CCNode::removeChild(CCNode* child, bool cleanup)
{
    if (!child || !m_pChildren || !m_pChildren->containsObject(child)) {
        return;
    }
    detachChild(child, cleanup);
}

void CCNode::removeChildByTag(int tag) { removeChildByTag(tag, true); }

void CCNode::removeChildByTag(int tag, bool cleanup)
{
    if (CCNode* child = getChildByTag(tag)) {
        removeChild(child, cleanup);
    }
}

void CCNode::removeAllChildren() { removeAllChildrenWithCleanup(true); }

void CCNode::removeAllChildrenWithCleanup(bool cleanup)
{
    if (!m_pChildren) {
        return;
    }
    while (m_pChildren->count() > 0) {
        detachChild(static_cast<CCNode*>(m_pChildren->lastObject()), cleanup);
    }
}

void CCNode::detachChild(CCNode* child, bool doCleanup)
{
    child->retain();
    if (m_bRunning) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (doCleanup) {
        child->cleanup();
    }
    child->setParent(nullptr);
    m_pChildren->removeObject(child);
    child->release();
}

void CCNode::reorderChild(CCNode* child, int zOrder)
{
    if (!child || !m_pChildren) {
        return;
    }
    unsigned int index = m_pChildren->indexOfObject(child);
    if (index == UINT_MAX) {
        return;
    }
    child->retain();
    m_pChildren->removeObjectAtIndex(index);
    insertChild(child, zOrder);
    child->release();
}

void CCNode::sortAllChildren() {}

void CCNode::setZOrder(int z)
{
    if (m_pParent) {
        m_pParent->reorderChild(this, z);
    } else {
        m_nZOrder = z;
    }
}

void CCNode::setPosition(const CCPoint& position) { m_obPosition = position; }

void CCNode::getPosition(float* x, float* y) const
{
    if (x) *x = m_obPosition.x;
    if (y) *y = m_obPosition.y;
}

void CCNode::setAnchorPoint(const CCPoint& anchor)
{
    m_obAnchorPoint = anchor;
    m_obAnchorPointInPoints = CCPoint(m_obContentSize.width * anchor.x, m_obContentSize.height * anchor.y);
}

void CCNode::setContentSize(const CCSize& size)
{
    m_obContentSize = size;
    m_obAnchorPointInPoints = CCPoint(size.width * m_obAnchorPoint.x, size.height * m_obAnchorPoint.y);
}

void CCNode::setScale(float scale) { m_fScaleX = m_fScaleY = scale; }
void CCNode::setScaleX(float scale) { m_fScaleX = scale; }
void CCNode::setScaleY(float scale) { m_fScaleY = scale; }
void CCNode::setRotation(float degrees) { m_fRotationX = m_fRotationY = degrees; }
void CCNode::setRotationX(float degrees) { m_fRotationX = degrees; }
void CCNode::setRotationY(float degrees) { m_fRotationY = degrees; }
void CCNode::setSkewX(float skew) { m_fSkewX = skew; }
void CCNode::setSkewY(float skew) { m_fSkewY = skew; }
void CCNode::ignoreAnchorPointForPosition(bool ignore) { m_bIgnoreAnchorPointForPosition = ignore; }

CCRect CCNode::boundingBox() const
{
    CCRect rect(0, 0, m_obContentSize.width, m_obContentSize.height);
    return CCRectApplyAffineTransform(rect, nodeToParentTransform());
}

CCAffineTransform CCNode::nodeToParentTransform() const
{
    float x = m_obPosition.x;
    float y = m_obPosition.y;
    if (m_bIgnoreAnchorPointForPosition) {
        x += m_obAnchorPointInPoints.x;
        y += m_obAnchorPointInPoints.y;
    }
    float cx = 1, sx = 0, cy = 1, sy = 0;
    if (m_fRotationX != 0.f || m_fRotationY != 0.f) {
        float rx = -m_fRotationX * kDegToRad;
        float ry = -m_fRotationY * kDegToRad;
        cx = std::cos(rx);
        sx = std::sin(rx);
        cy = std::cos(ry);
        sy = std::sin(ry);
    }
    // Rotation and scale about the anchor point, then the position.
    CCAffineTransform t;
    t.a = cy * m_fScaleX;
    t.b = sy * m_fScaleX;
    t.c = -sx * m_fScaleY;
    t.d = cx * m_fScaleY;
    if (m_fSkewX != 0.f || m_fSkewY != 0.f) {
        CCAffineTransform skew;
        skew.b = std::tan(m_fSkewY * kDegToRad);
        skew.c = std::tan(m_fSkewX * kDegToRad);
        t = CCAffineTransformConcat(skew, t);
    }
    CCPoint anchor = CCPointApplyAffineTransform(m_obAnchorPointInPoints, t);
    t.tx = x - anchor.x;
    t.ty = y - anchor.y;
    return t;
}

CCAffineTransform CCNode::parentToNodeTransform() const { return CCAffineTransformInvert(nodeToParentTransform()); }

CCAffineTransform CCNode::nodeToWorldTransform() const
{
    CCAffineTransform t = nodeToParentTransform();
    for (CCNode* p = m_pParent; p; p = p->m_pParent) {
        t = CCAffineTransformConcat(t, p->nodeToParentTransform());
    }
    return t;
}

CCAffineTransform CCNode::worldToNodeTransform() const { return CCAffineTransformInvert(nodeToWorldTransform()); }

CCPoint CCNode::convertToNodeSpace(const CCPoint& worldPoint) const
{
    return CCPointApplyAffineTransform(worldPoint, worldToNodeTransform());
}

CCPoint CCNode::convertToWorldSpace(const CCPoint& nodePoint) const
{
    return CCPointApplyAffineTransform(nodePoint, nodeToWorldTransform());
}

CCPoint CCNode::convertToNodeSpaceAR(const CCPoint& worldPoint) const
{
    return convertToNodeSpace(worldPoint) - m_obAnchorPointInPoints;
}

CCPoint CCNode::convertToWorldSpaceAR(const CCPoint& nodePoint) const
{
    return convertToWorldSpace(nodePoint + m_obAnchorPointInPoints);
}

CCPoint CCNode::convertTouchToNodeSpace(CCTouch* touch) const { return convertToNodeSpace(touch->getLocation()); }

CCPoint CCNode::convertTouchToNodeSpaceAR(CCTouch* touch) const { return convertToNodeSpaceAR(touch->getLocation()); }

void CCNode::setUserObject(CCObject* object)
{
    CC_SAFE_RETAIN(object);
    CC_SAFE_RELEASE(m_pUserObject);
    m_pUserObject = object;
}

void CCNode::onEnter()
{
    m_bRunning = true;
    if (m_pChildren) {
        std::vector<CCObject*> copy = m_pChildren->data();
        for (CCObject* o : copy) {
            static_cast<CCNode*>(o)->onEnter();
        }
    }
    resumeSchedulerAndActions();
}

void CCNode::onEnterTransitionDidFinish()
{
    if (m_pChildren) {
        std::vector<CCObject*> copy = m_pChildren->data();
        for (CCObject* o : copy) {
            static_cast<CCNode*>(o)->onEnterTransitionDidFinish();
        }
    }
}

void CCNode::onExitTransitionDidStart()
{
    if (m_pChildren) {
        std::vector<CCObject*> copy = m_pChildren->data();
        for (CCObject* o : copy) {
            static_cast<CCNode*>(o)->onExitTransitionDidStart();
        }
    }
}

void CCNode::onExit()
{
    pauseSchedulerAndActions();
    m_bRunning = false;
    if (m_pChildren) {
        std::vector<CCObject*> copy = m_pChildren->data();
        for (CCObject* o : copy) {
            static_cast<CCNode*>(o)->onExit();
        }
    }
}

void CCNode::cleanup()
{
    ++m_uCleanupCount;
    stopAllActions();
    unscheduleAllSelectors();
    if (m_pChildren) {
        std::vector<CCObject*> copy = m_pChildren->data();
        for (CCObject* o : copy) {
            static_cast<CCNode*>(o)->cleanup();
        }
    }
}

void CCNode::setRunningStandalone(bool running)
{
    if (running && !m_bRunning) {
        onEnter();
        onEnterTransitionDidFinish();
    } else if (!running && m_bRunning) {
        onExit();
    }
}

CCScheduler* CCNode::getScheduler() const { return CCDirector::sharedDirector()->getScheduler(); }

CCActionManager* CCNode::getActionManager() const { return CCDirector::sharedDirector()->getActionManager(); }

void CCNode::update(float) {}

void CCNode::scheduleUpdate() { scheduleUpdateWithPriority(0); }

void CCNode::scheduleUpdateWithPriority(int priority)
{
    getScheduler()->scheduleUpdateForTarget(this, priority, !m_bRunning);
}

void CCNode::unscheduleUpdate() { getScheduler()->unscheduleUpdateForTarget(this); }

void CCNode::schedule(SEL_SCHEDULE selector) { schedule(selector, 0.f, kCCRepeatForever, 0.f); }

void CCNode::schedule(SEL_SCHEDULE selector, float interval) { schedule(selector, interval, kCCRepeatForever, 0.f); }

void CCNode::schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay)
{
    getScheduler()->scheduleSelector(selector, this, interval, repeat, delay, !m_bRunning);
}

void CCNode::scheduleOnce(SEL_SCHEDULE selector, float delay) { schedule(selector, 0.f, 0, delay); }

void CCNode::unschedule(SEL_SCHEDULE selector) { getScheduler()->unscheduleSelector(selector, this); }

bool CCNode::isScheduled(SEL_SCHEDULE selector) const
{
    return getScheduler()->isScheduled(selector, const_cast<CCNode*>(this));
}

void CCNode::schedule(const std::function<void(float)>& callback, const std::string& key, float interval,
                      unsigned int repeat, float delay)
{
    getScheduler()->scheduleCallback(callback, this, key, interval, repeat, delay, !m_bRunning);
}

void CCNode::unschedule(const std::string& key) { getScheduler()->unscheduleCallback(key, this); }

void CCNode::unscheduleAllSelectors() { getScheduler()->unscheduleAllForTarget(this); }

void CCNode::pauseSchedulerAndActions()
{
    m_bSchedulerAndActionsPaused = true;
    getScheduler()->pauseTarget(this);
    getActionManager()->pauseTarget(this);
}

void CCNode::resumeSchedulerAndActions()
{
    m_bSchedulerAndActionsPaused = false;
    getScheduler()->resumeTarget(this);
    getActionManager()->resumeTarget(this);
}

CCAction* CCNode::runAction(CCAction* action)
{
    getActionManager()->addAction(action, this, !m_bRunning);
    return action;
}

void CCNode::stopAllActions() { getActionManager()->removeAllActionsFromTarget(this); }

void CCNode::stopAction(CCAction* action) { getActionManager()->removeAction(action); }

void CCNode::stopActionByTag(int tag) { getActionManager()->removeActionByTag(tag, this); }

CCAction* CCNode::getActionByTag(int tag) { return getActionManager()->getActionByTag(tag, this); }

unsigned int CCNode::numberOfRunningActions() { return getActionManager()->numberOfRunningActionsInTarget(this); }

} // namespace engine
