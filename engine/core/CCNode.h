#pragma once
// The scene-graph node: placement, children in drawing order, hooks, timers and actions.

#include <functional>
#include <string>

#include "engine/base/CCArray.h"
#include "engine/base/CCGeometry.h"
#include "engine/base/CCObject.h"

namespace engine {

class CCAction;
class CCScheduler;
class CCActionManager;
class CCTouch;

struct CCAffineTransform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
};
CCPoint CCPointApplyAffineTransform(const CCPoint& p, const CCAffineTransform& t);
CCAffineTransform CCAffineTransformConcat(const CCAffineTransform& t1, const CCAffineTransform& t2);
CCAffineTransform CCAffineTransformInvert(const CCAffineTransform& t);
CCRect CCRectApplyAffineTransform(const CCRect& r, const CCAffineTransform& t);

constexpr int kCCNodeTagInvalid = -1;
constexpr unsigned int kCCRepeatForever = 0xfffffffe;

class CCNode : public CCObject {
public:
    CCNode();
    ~CCNode() override;
    static CCNode* create();
    virtual bool init();

    // Children (drawing order: z order, then order of arrival).
    virtual void addChild(CCNode* child);
    virtual void addChild(CCNode* child, int zOrder);
    virtual void addChild(CCNode* child, int zOrder, int tag);
    CCNode* getChildByTag(int tag) const;
    CCArray* getChildren() const { return m_pChildren; }
    unsigned int getChildrenCount() const { return m_pChildren ? m_pChildren->count() : 0; }
    CCNode* getParent() const { return m_pParent; }
    virtual void setParent(CCNode* parent) { m_pParent = parent; }
    virtual void removeFromParent();
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(CCNode* child);
    virtual void removeChild(CCNode* child, bool cleanup);
    virtual void removeChildByTag(int tag);
    virtual void removeChildByTag(int tag, bool cleanup);
    virtual void removeAllChildren();
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    virtual void reorderChild(CCNode* child, int zOrder);
    void sortAllChildren();

    // Placement.
    virtual void setPosition(const CCPoint& position);
    const CCPoint& getPosition() const { return m_obPosition; }
    void setPosition(float x, float y) { setPosition(CCPoint(x, y)); }
    void getPosition(float* x, float* y) const;
    void setPositionX(float x) { setPosition(CCPoint(x, m_obPosition.y)); }
    void setPositionY(float y) { setPosition(CCPoint(m_obPosition.x, y)); }
    float getPositionX() const { return m_obPosition.x; }
    float getPositionY() const { return m_obPosition.y; }
    virtual void setAnchorPoint(const CCPoint& anchor);
    const CCPoint& getAnchorPoint() const { return m_obAnchorPoint; }
    const CCPoint& getAnchorPointInPoints() const { return m_obAnchorPointInPoints; }
    virtual void setContentSize(const CCSize& size);
    virtual const CCSize& getContentSize() const { return m_obContentSize; }
    virtual void setScale(float scale);
    virtual float getScale() const { return m_fScaleX; }
    virtual void setScaleX(float scale);
    virtual float getScaleX() const { return m_fScaleX; }
    virtual void setScaleY(float scale);
    virtual float getScaleY() const { return m_fScaleY; }
    virtual void setRotation(float degrees);
    virtual float getRotation() const { return m_fRotationX; }
    virtual void setRotationX(float degrees);
    virtual float getRotationX() const { return m_fRotationX; }
    virtual void setRotationY(float degrees);
    virtual float getRotationY() const { return m_fRotationY; }
    virtual void setSkewX(float skew);
    virtual float getSkewX() const { return m_fSkewX; }
    virtual void setSkewY(float skew);
    virtual float getSkewY() const { return m_fSkewY; }
    virtual void setVisible(bool visible) { m_bVisible = visible; }
    virtual bool isVisible() const { return m_bVisible; }
    virtual void setZOrder(int z);
    int getZOrder() const { return m_nZOrder; }
    void _setZOrder(int z) { m_nZOrder = z; }
    virtual void setTag(int tag) { m_nTag = tag; }
    int getTag() const { return m_nTag; }
    virtual void ignoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return m_bIgnoreAnchorPointForPosition; }
    CCRect boundingBox() const;
    unsigned int getOrderOfArrival() const { return m_uOrderOfArrival; }
    // The name tools and the host's script look the node up by: the member name its scene file
    // binds it to, or what the code that made it gives (a dialog button: its title key).
    void setLookupName(const std::string& name) { m_lookupName = name; }
    const std::string& getLookupName() const { return m_lookupName; }

    // Transforms between spaces.
    CCAffineTransform nodeToParentTransform() const;
    CCAffineTransform parentToNodeTransform() const;
    CCAffineTransform nodeToWorldTransform() const;
    CCAffineTransform worldToNodeTransform() const;
    CCPoint convertToNodeSpace(const CCPoint& worldPoint) const;
    CCPoint convertToWorldSpace(const CCPoint& nodePoint) const;
    CCPoint convertToNodeSpaceAR(const CCPoint& worldPoint) const;
    CCPoint convertToWorldSpaceAR(const CCPoint& nodePoint) const;
    CCPoint convertTouchToNodeSpace(CCTouch* touch) const;
    CCPoint convertTouchToNodeSpaceAR(CCTouch* touch) const;

    // Opaque user data (not retained) and a retained user object.
    void* getUserData() const { return m_pUserData; }
    void setUserData(void* data) { m_pUserData = data; }
    CCObject* getUserObject() const { return m_pUserObject; }
    void setUserObject(CCObject* object);

    // Hooks.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    virtual void onExitTransitionDidStart();
    virtual void cleanup();  // stops timers and actions here and below
    bool isRunning() const { return m_bRunning; }
    // Makes a node outside any scene run (its timers fire), as if it had entered a scene.
    void setRunningStandalone(bool running);

    // Timers.
    virtual void update(float dt);
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    void schedule(SEL_SCHEDULE selector);
    void schedule(SEL_SCHEDULE selector, float interval);
    void schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay);
    void scheduleOnce(SEL_SCHEDULE selector, float delay);
    void unschedule(SEL_SCHEDULE selector);
    bool isScheduled(SEL_SCHEDULE selector) const;
    // A callable owned by this node, identified by key; it stops when the node is cleaned up.
    void schedule(const std::function<void(float)>& callback, const std::string& key, float interval,
                  unsigned int repeat = kCCRepeatForever, float delay = 0.f);
    void unschedule(const std::string& key);
    void unscheduleAllSelectors();
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();
    // From pauseSchedulerAndActions (or onExit) until resumeSchedulerAndActions (or onEnter).
    bool isSchedulerAndActionsPaused() const { return m_bSchedulerAndActionsPaused; }
    // Clean-ups of this node so far: work bound to the node (its timeline too) ends at each.
    unsigned int getCleanupCount() const { return m_uCleanupCount; }

    // Actions.
    CCAction* runAction(CCAction* action);
    void stopAllActions();
    void stopAction(CCAction* action);
    void stopActionByTag(int tag);
    CCAction* getActionByTag(int tag);
    unsigned int numberOfRunningActions();

    CCScheduler* getScheduler() const;
    CCActionManager* getActionManager() const;

    // Nothing is drawn; visit walks the tree for the few nodes that keep per-frame state.
    virtual void visit() {}
    virtual void draw() {}

protected:
    void insertChild(CCNode* child, int z);
    void detachChild(CCNode* child, bool doCleanup);

    CCPoint m_obPosition;
    CCPoint m_obAnchorPoint;
    CCPoint m_obAnchorPointInPoints;
    CCSize m_obContentSize;
    float m_fScaleX = 1.f, m_fScaleY = 1.f;
    float m_fRotationX = 0.f, m_fRotationY = 0.f;
    float m_fSkewX = 0.f, m_fSkewY = 0.f;
    bool m_bVisible = true;
    int m_nZOrder = 0;
    int m_nTag = kCCNodeTagInvalid;
    bool m_bIgnoreAnchorPointForPosition = false;
    unsigned int m_uOrderOfArrival = 0;
    CCArray* m_pChildren = nullptr;
    CCNode* m_pParent = nullptr;
    void* m_pUserData = nullptr;
    CCObject* m_pUserObject = nullptr;
    std::string m_lookupName;
    bool m_bRunning = false;
    bool m_bSchedulerAndActionsPaused = false;
    unsigned int m_uCleanupCount = 0;
    bool m_bReorderChildDirty = false;
};

} // namespace engine
