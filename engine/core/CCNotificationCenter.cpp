#include "engine/core/CCNotificationCenter.h"

#include <algorithm>

namespace engine {

CCNotificationCenter* CCNotificationCenter::sharedNotificationCenter()
{
    static CCNotificationCenter* center = new CCNotificationCenter();
    return center;
}

void CCNotificationCenter::addObserver(CCObject* target, SEL_CallFuncO selector, const char* name, CCObject* object)
{
    if (!target || !selector || !name) {
        return;
    }
    for (const Observer& o : m_observers) {
        if (o.target == target && o.name == name) {
            return;  // once per target and name
        }
    }
    m_observers.push_back({target, selector, name, object});
}

void CCNotificationCenter::removeObserver(CCObject* target, const char* name)
{
    m_observers.erase(std::remove_if(m_observers.begin(), m_observers.end(),
                                     [&](const Observer& o) { return o.target == target && name && o.name == name; }),
                      m_observers.end());
}

int CCNotificationCenter::removeAllObservers(CCObject* target)
{
    size_t before = m_observers.size();
    m_observers.erase(std::remove_if(m_observers.begin(), m_observers.end(),
                                     [&](const Observer& o) { return o.target == target; }),
                      m_observers.end());
    return static_cast<int>(before - m_observers.size());
}

void CCNotificationCenter::postNotification(const char* name) { postNotification(name, nullptr); }

void CCNotificationCenter::postNotification(const char* name, CCObject* object)
{
    if (!name) {
        return;
    }
    std::vector<Observer> snapshot = m_observers;
    for (const Observer& o : snapshot) {
        if (o.name != name || (o.object && o.object != object)) {
            continue;
        }
        bool stillThere = std::any_of(m_observers.begin(), m_observers.end(), [&](const Observer& cur) {
            return cur.target == o.target && cur.name == o.name;
        });
        if (stillThere) {
            (o.target->*o.selector)(object);
        }
    }
}

} // namespace engine
