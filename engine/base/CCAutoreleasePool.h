#pragma once
// Autorelease pools. Each thread has a default pool; the main thread's is drained by the
// director at the end of every tick (and accepts objects from static initialisers).
// A worker thread may open its own pool for a block of work; it drains when destroyed.

#include <vector>

namespace engine {

class CCObject;

class CCAutoreleasePool {
public:
    CCAutoreleasePool();   // becomes the current pool of this thread
    ~CCAutoreleasePool();  // drains and stops being current
    CCAutoreleasePool(const CCAutoreleasePool&) = delete;
    CCAutoreleasePool& operator=(const CCAutoreleasePool&) = delete;

    void addObject(CCObject* object);
    void clear();          // releases every object once per autorelease
    size_t count() const { return m_objects.size(); }

    // The current pool of the calling thread (its default pool when none is open).
    static CCAutoreleasePool* current();
    // Drains the calling thread's default pool (the director calls this each tick).
    static void drainDefault();

private:
    struct DefaultTag {};
    explicit CCAutoreleasePool(DefaultTag);
    std::vector<CCObject*> m_objects;
    CCAutoreleasePool* m_previous = nullptr;
    bool m_isDefault = false;
};

} // namespace engine
