#include "engine/base/CCObject.h"

#include <atomic>
#include <cassert>

#include "engine/base/CCAutoreleasePool.h"

namespace engine {

namespace {
std::atomic<unsigned int> g_nextId{1};
}

CCObject::CCObject() : m_uID(g_nextId++), m_uReference(1) {}

CCObject::~CCObject()
{
    if (m_lifeFlag) {
        *m_lifeFlag = false;
    }
}

std::shared_ptr<const bool> CCObject::lifeFlag()
{
    if (!m_lifeFlag) {
        m_lifeFlag = std::make_shared<bool>(true);
    }
    return m_lifeFlag;
}

void CCObject::retain()
{
    assert(m_uReference > 0);
    ++m_uReference;
}

void CCObject::release()
{
    assert(m_uReference > 0);
    if (--m_uReference == 0) {
        delete this;
    }
}

CCObject* CCObject::autorelease()
{
    CCAutoreleasePool::current()->addObject(this);
    return this;
}

// ---------------------------------------------------------------------------

namespace {
thread_local CCAutoreleasePool* t_current = nullptr;
}

CCAutoreleasePool::CCAutoreleasePool() : m_previous(current()) { t_current = this; }

CCAutoreleasePool::CCAutoreleasePool(DefaultTag) : m_isDefault(true) {}

CCAutoreleasePool::~CCAutoreleasePool()
{
    clear();
    if (!m_isDefault) {
        t_current = m_previous;
    }
}

void CCAutoreleasePool::addObject(CCObject* object)
{
    ++object->m_uAutoReleaseCount;
    m_objects.push_back(object);
}

void CCAutoreleasePool::clear()
{
    // Releasing may autorelease more objects into this pool: drain until empty.
    while (!m_objects.empty()) {
        std::vector<CCObject*> batch;
        batch.swap(m_objects);
        for (CCObject* object : batch) {
            --object->m_uAutoReleaseCount;
            object->release();
        }
    }
}

CCAutoreleasePool* CCAutoreleasePool::current()
{
    if (t_current) {
        return t_current;
    }
    // Function-local so it exists before any static initialiser that autoreleases.
    thread_local CCAutoreleasePool defaultPool{DefaultTag{}};
    return &defaultPool;
}

void CCAutoreleasePool::drainDefault()
{
    CCAutoreleasePool* pool = current();
    while (!pool->m_isDefault) {
        pool = pool->m_previous;
    }
    pool->clear();
}

} // namespace engine
