#pragma once
// Named notifications, delivered synchronously in registration order. The posted object is
// handed through untouched: callers post plain character strings cast to the object type.

#include <string>
#include <vector>

#include "engine/base/CCObject.h"

namespace engine {

class CCNotificationCenter : public CCObject {
public:
    static CCNotificationCenter* sharedNotificationCenter();
    void addObserver(CCObject* target, SEL_CallFuncO selector, const char* name, CCObject* object);
    void removeObserver(CCObject* target, const char* name);
    int removeAllObservers(CCObject* target);
    void postNotification(const char* name);
    void postNotification(const char* name, CCObject* object);
    size_t observerCount() const { return m_observers.size(); }

private:
    struct Observer {
        CCObject* target;
        SEL_CallFuncO selector;
        std::string name;
        CCObject* object;
    };
    std::vector<Observer> m_observers;
};

} // namespace engine
