#pragma once
// The shared scheduler: per-frame updates and interval timers on a scaled clock.
// Each tick runs the updates (by priority, then in scheduling order), then the timers in
// the order they were scheduled. Targets are retained while they have anything scheduled.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/CCObject.h"

namespace engine {

class CCScheduler : public CCObject {
public:
    CCScheduler() = default;
    ~CCScheduler() override;

    float getTimeScale() const { return m_fTimeScale; }
    void setTimeScale(float scale) { m_fTimeScale = scale; }

    // Advances by dt seconds of unscaled time (the time scale is applied here).
    void update(float dt);

    // Interval timers. Scheduling a selector that is already scheduled on the target only
    // updates its interval (its delay is not restarted).
    void scheduleSelector(SEL_SCHEDULE selector, CCObject* target, float interval, unsigned int repeat,
                          float delay, bool paused);
    void scheduleSelector(SEL_SCHEDULE selector, CCObject* target, float interval, bool paused);
    void unscheduleSelector(SEL_SCHEDULE selector, CCObject* target);
    bool isScheduled(SEL_SCHEDULE selector, CCObject* target) const;

    // A callable owned by a target, identified by key.
    void scheduleCallback(const std::function<void(float)>& callback, CCObject* owner, const std::string& key,
                          float interval, unsigned int repeat, float delay, bool paused);
    void unscheduleCallback(const std::string& key, CCObject* owner);
    bool isScheduled(const std::string& key, CCObject* owner) const;

    // Per-frame update(dt) of a node (its virtual update).
    void scheduleUpdateForTarget(CCObject* target, int priority, bool paused);
    void unscheduleUpdateForTarget(CCObject* target);

    void unscheduleAllForTarget(CCObject* target);
    void unscheduleAll();
    void pauseTarget(CCObject* target);
    void resumeTarget(CCObject* target);
    bool isTargetPaused(CCObject* target) const;

    // Number of live entries (timers and updates), for tests and benchmarks.
    size_t entryCount() const;
    // Live timers (not per-frame updates) whose target is not paused.
    size_t activeTimerCount() const;

private:
    struct Entry {
        CCObject* target = nullptr;
        SEL_SCHEDULE selector = nullptr;
        std::function<void(float)> callback;
        std::string key;
        bool isUpdate = false;
        int priority = 0;
        float interval = 0.f;
        unsigned int repeat = 0;  // further runs after the first; kCCRepeatForever for ever
        float delay = 0.f;
        bool useDelay = false;
        double elapsed = 0.0;
        unsigned int timesExecuted = 0;
        bool dead = false;
    };
    using EntryPtr = std::shared_ptr<Entry>;

    Entry* findTimer(SEL_SCHEDULE selector, const std::string& key, CCObject* target) const;
    void addTimer(SEL_SCHEDULE selector, const std::function<void(float)>& callback, const std::string& key,
                  CCObject* target, float interval, unsigned int repeat, float delay, bool paused);
    void addEntry(const EntryPtr& entry, bool paused);
    void kill(Entry& entry);
    void fire(Entry& entry, float dt);
    void runTimer(Entry& entry, float dt);
    void collect();

    float m_fTimeScale = 1.f;
    std::vector<EntryPtr> m_updates;
    std::vector<EntryPtr> m_timers;
    std::map<CCObject*, int> m_targetRefs;    // entries per target (target retained while > 0)
    std::map<CCObject*, bool> m_targetPaused;
    std::vector<CCObject*> m_pendingReleases;
    bool m_bUpdating = false;
    bool m_updatesUnsorted = false;  // an update entry was appended during a tick
};

} // namespace engine
