#include "engine/core/CCScheduler.h"

#include <algorithm>

#include "engine/core/CCNode.h"

namespace engine {

namespace {
constexpr double kEpsilon = 1e-6;
constexpr int kMaxFiresPerTick = 10000;
} // namespace

CCScheduler::~CCScheduler() { unscheduleAll(); }

CCScheduler::Entry* CCScheduler::findTimer(SEL_SCHEDULE selector, const std::string& key, CCObject* target) const
{
    for (const EntryPtr& e : m_timers) {
        if (!e->dead && e->target == target && e->selector == selector && e->key == key) {
            return e.get();
        }
    }
    return nullptr;
}

void CCScheduler::addEntry(const EntryPtr& entry, bool paused)
{
    CCObject* target = entry->target;
    if (m_targetRefs[target]++ == 0) {
        target->retain();
    }
    if (m_targetPaused.find(target) == m_targetPaused.end()) {
        m_targetPaused[target] = paused;
    }
    if (entry->isUpdate) {
        // Stable order: by priority, then by scheduling order.
        auto pos = std::upper_bound(m_updates.begin(), m_updates.end(), entry,
                                    [](const EntryPtr& a, const EntryPtr& b) { return a->priority < b->priority; });
        if (m_bUpdating) {
            m_updates.push_back(entry);  // sorted in at collection time
            m_updatesUnsorted = true;
        } else {
            m_updates.insert(pos, entry);
        }
    } else {
        m_timers.push_back(entry);
    }
}

void CCScheduler::kill(Entry& entry)
{
    if (entry.dead) {
        return;
    }
    entry.dead = true;
    auto it = m_targetRefs.find(entry.target);
    if (it != m_targetRefs.end() && --it->second == 0) {
        m_targetRefs.erase(it);
        m_targetPaused.erase(entry.target);
        m_pendingReleases.push_back(entry.target);
    }
    if (!m_bUpdating) {
        collect();
    }
}

void CCScheduler::collect()
{
    auto isDead = [](const EntryPtr& e) { return e->dead; };
    m_timers.erase(std::remove_if(m_timers.begin(), m_timers.end(), isDead), m_timers.end());
    m_updates.erase(std::remove_if(m_updates.begin(), m_updates.end(), isDead), m_updates.end());
    // Entries keep their order otherwise: only those added during a tick need sorting in.
    if (m_updatesUnsorted) {
        std::stable_sort(m_updates.begin(), m_updates.end(),
                         [](const EntryPtr& a, const EntryPtr& b) { return a->priority < b->priority; });
        m_updatesUnsorted = false;
    }
    std::vector<CCObject*> releases;
    releases.swap(m_pendingReleases);
    for (CCObject* target : releases) {
        target->release();
    }
}

void CCScheduler::addTimer(SEL_SCHEDULE selector, const std::function<void(float)>& callback, const std::string& key,
                           CCObject* target, float interval, unsigned int repeat, float delay, bool paused)
{
    if (Entry* existing = findTimer(selector, key, target)) {
        existing->interval = interval;
        if (callback) {
            existing->callback = callback;
        }
        return;
    }
    auto e = std::make_shared<Entry>();
    e->target = target;
    e->selector = selector;
    e->callback = callback;
    e->key = key;
    e->interval = interval;
    e->repeat = repeat;
    e->delay = delay;
    e->useDelay = delay > 0.f;
    addEntry(e, paused);
}

void CCScheduler::scheduleSelector(SEL_SCHEDULE selector, CCObject* target, float interval, unsigned int repeat,
                                   float delay, bool paused)
{
    if (selector && target) {
        addTimer(selector, nullptr, std::string(), target, interval, repeat, delay, paused);
    }
}

void CCScheduler::scheduleSelector(SEL_SCHEDULE selector, CCObject* target, float interval, bool paused)
{
    scheduleSelector(selector, target, interval, kCCRepeatForever, 0.f, paused);
}

void CCScheduler::unscheduleSelector(SEL_SCHEDULE selector, CCObject* target)
{
    if (Entry* e = findTimer(selector, std::string(), target)) {
        kill(*e);
    }
}

bool CCScheduler::isScheduled(SEL_SCHEDULE selector, CCObject* target) const
{
    return findTimer(selector, std::string(), target) != nullptr;
}

void CCScheduler::scheduleCallback(const std::function<void(float)>& callback, CCObject* owner, const std::string& key,
                                   float interval, unsigned int repeat, float delay, bool paused)
{
    if (callback && owner && !key.empty()) {
        addTimer(nullptr, callback, key, owner, interval, repeat, delay, paused);
    }
}

void CCScheduler::unscheduleCallback(const std::string& key, CCObject* owner)
{
    if (Entry* e = findTimer(nullptr, key, owner)) {
        kill(*e);
    }
}

bool CCScheduler::isScheduled(const std::string& key, CCObject* owner) const
{
    return findTimer(nullptr, key, owner) != nullptr;
}

void CCScheduler::scheduleUpdateForTarget(CCObject* target, int priority, bool paused)
{
    if (!target) {
        return;
    }
    for (const EntryPtr& e : m_updates) {
        if (!e->dead && e->target == target) {
            return;  // already updating
        }
    }
    auto e = std::make_shared<Entry>();
    e->target = target;
    e->isUpdate = true;
    e->priority = priority;
    addEntry(e, paused);
}

void CCScheduler::unscheduleUpdateForTarget(CCObject* target)
{
    for (const EntryPtr& e : m_updates) {
        if (!e->dead && e->target == target) {
            kill(*e);
            return;
        }
    }
}

void CCScheduler::unscheduleAllForTarget(CCObject* target)
{
    bool wasUpdating = m_bUpdating;
    m_bUpdating = true;  // defer collection until every entry is marked
    for (const EntryPtr& e : m_timers) {
        if (e->target == target) kill(*e);
    }
    for (const EntryPtr& e : m_updates) {
        if (e->target == target) kill(*e);
    }
    m_bUpdating = wasUpdating;
    if (!m_bUpdating) {
        collect();
    }
}

void CCScheduler::unscheduleAll()
{
    bool wasUpdating = m_bUpdating;
    m_bUpdating = true;
    for (const EntryPtr& e : m_timers) kill(*e);
    for (const EntryPtr& e : m_updates) kill(*e);
    m_bUpdating = wasUpdating;
    if (!m_bUpdating) {
        collect();
    }
}

void CCScheduler::pauseTarget(CCObject* target)
{
    if (m_targetRefs.count(target)) {
        m_targetPaused[target] = true;
    }
}

void CCScheduler::resumeTarget(CCObject* target)
{
    if (m_targetRefs.count(target)) {
        m_targetPaused[target] = false;
    }
}

bool CCScheduler::isTargetPaused(CCObject* target) const
{
    auto it = m_targetPaused.find(target);
    return it != m_targetPaused.end() && it->second;
}

size_t CCScheduler::entryCount() const
{
    size_t n = 0;
    for (const EntryPtr& e : m_timers) n += e->dead ? 0 : 1;
    for (const EntryPtr& e : m_updates) n += e->dead ? 0 : 1;
    return n;
}

size_t CCScheduler::activeTimerCount() const
{
    size_t n = 0;
    for (const EntryPtr& e : m_timers) {
        n += e->dead || isTargetPaused(e->target) ? 0 : 1;
    }
    return n;
}

void CCScheduler::fire(Entry& e, float dt)
{
    if (e.isUpdate) {
        static_cast<CCNode*>(e.target)->update(dt);
    } else if (e.selector) {
        (e.target->*e.selector)(dt);
    } else if (e.callback) {
        std::function<void(float)> cb = e.callback;  // the callback may unschedule itself
        cb(dt);
    }
}

void CCScheduler::runTimer(Entry& e, float dt)
{
    e.elapsed += dt;
    int fires = 0;
    while (!e.dead && fires < kMaxFiresPerTick) {
        if (e.useDelay) {
            if (e.elapsed + kEpsilon < e.delay) {
                return;
            }
            e.elapsed -= e.delay;
            e.useDelay = false;
        } else if (e.interval > 0.f) {
            if (e.elapsed + kEpsilon < e.interval) {
                return;
            }
            e.elapsed -= e.interval;
        } else if (fires > 0) {
            e.elapsed = 0;  // an interval of 0 runs once a tick
            return;
        }
        ++fires;
        bool last = e.repeat != kCCRepeatForever && e.timesExecuted >= e.repeat;
        ++e.timesExecuted;
        fire(e, e.interval > 0.f ? e.interval : dt);
        if (last) {
            kill(e);
        }
    }
}

void CCScheduler::update(float dt)
{
    const float scaled = dt * m_fTimeScale;
    m_bUpdating = true;
    // Entries added while running wait for the next tick.
    std::vector<EntryPtr> updates = m_updates;
    for (const EntryPtr& e : updates) {
        if (!e->dead && !isTargetPaused(e->target)) {
            fire(*e, scaled);
        }
    }
    std::vector<EntryPtr> timers = m_timers;
    for (const EntryPtr& e : timers) {
        if (!e->dead && !isTargetPaused(e->target)) {
            runTimer(*e, scaled);
        }
    }
    m_bUpdating = false;
    collect();
}

} // namespace engine
