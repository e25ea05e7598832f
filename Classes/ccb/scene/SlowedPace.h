#pragma once
// A figure that plays slower slows the one shared scheduler: the scene that slows it keeps the
// pace from before and sets it back when it leaves, so later screens run at their own pace.

#include "engine/core/CCScheduler.h"

class SlowedPace {
public:
    // Slows the scheduler to `scale`, remembering the pace before the first call.
    void slow(engine::CCScheduler* scheduler, float scale)
    {
        if (!scheduler) {
            return;
        }
        if (!m_scheduler) {
            m_scheduler = scheduler;
            m_before = scheduler->getTimeScale();
        }
        scheduler->setTimeScale(scale);
    }
    // Back to the pace before; nothing when never slowed.
    void restore()
    {
        if (m_scheduler) {
            m_scheduler->setTimeScale(m_before);
            m_scheduler = nullptr;
        }
    }

private:
    engine::CCScheduler* m_scheduler = nullptr;  // the director's, which lives for the whole run
    float m_before = 1.f;
};
