#pragma once
// Base of every action, and the manager that steps running actions in start order.

#include <map>
#include <memory>
#include <vector>

#include "engine/base/CCObject.h"

namespace engine {

class CCNode;

constexpr int kCCActionTagInvalid = -1;

class CCAction : public CCObject {
public:
    CCAction() = default;
    ~CCAction() override = default;

    virtual bool isDone() { return true; }
    virtual void startWithTarget(CCNode* target);
    virtual void stop();
    virtual void step(float dt);      // called once a tick with the scaled dt
    virtual void update(float time);  // time in [0, 1]

    CCNode* getTarget() const { return m_pTarget; }
    void setTarget(CCNode* target) { m_pTarget = target; }
    CCNode* getOriginalTarget() const { return m_pOriginalTarget; }
    void setOriginalTarget(CCNode* target) { m_pOriginalTarget = target; }
    int getTag() const { return m_nTag; }
    void setTag(int tag) { m_nTag = tag; }

protected:
    CCNode* m_pOriginalTarget = nullptr;
    CCNode* m_pTarget = nullptr;
    int m_nTag = kCCActionTagInvalid;
};

// An action with a duration.
class CCFiniteTimeAction : public CCAction {
public:
    float getDuration() const { return m_fDuration; }
    void setDuration(float duration) { m_fDuration = duration; }
    virtual CCFiniteTimeAction* reverse() { return nullptr; }

protected:
    float m_fDuration = 0.f;
};

class CCActionManager : public CCObject {
public:
    CCActionManager() = default;
    ~CCActionManager() override;

    // Starts the action on the target at once; it is first stepped at the next tick.
    void addAction(CCAction* action, CCNode* target, bool paused);
    void removeAllActions();
    void removeAllActionsFromTarget(CCObject* target);
    void removeAction(CCAction* action);
    void removeActionByTag(int tag, CCObject* target);
    CCAction* getActionByTag(int tag, CCObject* target) const;
    unsigned int numberOfRunningActionsInTarget(CCObject* target) const;
    bool isActionRunning(const CCAction* action) const;
    void pauseTarget(CCObject* target);
    void resumeTarget(CCObject* target);
    bool isTargetPaused(CCObject* target) const;

    // Steps every running action, in the order they were started.
    void update(float dt);
    size_t actionCount() const;

private:
    struct Entry {
        CCAction* action;
        CCNode* target;
        bool dead = false;
    };
    void kill(Entry& entry);
    void collect();

    std::vector<std::shared_ptr<Entry>> m_entries;
    std::map<CCObject*, bool> m_paused;
    std::vector<CCObject*> m_pendingReleases;
    bool m_bUpdating = false;
};

} // namespace engine
