#include "engine/base/CCObject.h"

#include <atomic>
#include <cassert>

#include "engine/base/CCAutoreleasePool.h"

namespace engine {

namespace {
std::atomic<unsigned int> g_nextId{1};

#if defined(__SANITIZE_ADDRESS__)
#define GAME_OBJECT_BLOCKS_KEPT 0  // the sanitizer sees every object's memory come and go
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GAME_OBJECT_BLOCKS_KEPT 0
#endif
#endif
#ifndef GAME_OBJECT_BLOCKS_KEPT
#define GAME_OBJECT_BLOCKS_KEPT 1
#endif

// Freed object blocks of one thread, by size class: the sizes the heap gives the same chunk
// (16 bytes apart, 8 of them its header). What is kept is bounded per class and in all; the
// rest goes back to the heap.
constexpr std::size_t kBlockGrain = 16;
constexpr std::size_t kBlockClasses = 96;  // objects up to 1,528 bytes

constexpr std::size_t blockClass(std::size_t size) { return (size + 7) / kBlockGrain; }
constexpr std::size_t blockBytes(std::size_t c) { return c * kBlockGrain + 8; }
constexpr std::size_t kBytesKeptPerClass = 64 * 1024;
constexpr std::size_t kBytesKept = 512 * 1024;

struct FreeBlock {
    FreeBlock* next;
};

// Trivial, so that reaching it costs no check of the thread's initialisation.
struct ObjectBlocks {
    FreeBlock* heads[kBlockClasses];
    std::size_t classBytes[kBlockClasses];
    std::size_t bytes;
    bool registered;  // the thread's release at exit is set up
    bool gone;        // the thread is ending: blocks go straight back
};
thread_local ObjectBlocks t_blocks;

void releaseBlocks()
{
    for (std::size_t c = 0; c < kBlockClasses; ++c) {
        while (FreeBlock* b = t_blocks.heads[c]) {
            t_blocks.heads[c] = b->next;
            ::operator delete(b);
        }
        t_blocks.classBytes[c] = 0;
    }
    t_blocks.bytes = 0;
}

struct ObjectBlocksRelease {
    bool armed = false;
    ~ObjectBlocksRelease()
    {
        releaseBlocks();
        t_blocks.gone = true;
    }
};
thread_local ObjectBlocksRelease t_blocksRelease;
} // namespace

namespace object_blocks {
// Blocks go back with the unsized delete: clang offers the sized one only when asked to.

void* take(std::size_t size)
{
    const std::size_t c = blockClass(size);
    if (c >= kBlockClasses) {
        return ::operator new(size);
    }
    if (FreeBlock* b = t_blocks.heads[c]) {
        t_blocks.heads[c] = b->next;
        t_blocks.classBytes[c] -= blockBytes(c);
        t_blocks.bytes -= blockBytes(c);
        return b;
    }
    return ::operator new(blockBytes(c));
}

void give(void* p, std::size_t size)
{
    if (!p) {
        return;
    }
    const std::size_t c = blockClass(size);
    if (c >= kBlockClasses) {
        ::operator delete(p);
        return;
    }
    const std::size_t block = blockBytes(c);
    if (!t_blocks.gone && t_blocks.classBytes[c] + block <= kBytesKeptPerClass &&
        t_blocks.bytes + block <= kBytesKept) {
        if (!t_blocks.registered) {
            t_blocks.registered = true;
            t_blocksRelease.armed = true;  // made now, so that it runs as the thread ends
        }
        auto* b = static_cast<FreeBlock*>(p);
        b->next = t_blocks.heads[c];
        t_blocks.heads[c] = b;
        t_blocks.classBytes[c] += block;
        t_blocks.bytes += block;
        return;
    }
    ::operator delete(p);
}

std::size_t keptBytes() { return t_blocks.bytes; }

} // namespace object_blocks

// Out of line: inlined, the heap's own allocation shows through and reads as mismatched with the
// class's delete.
__attribute__((noinline)) void* CCObject::operator new(std::size_t size)
{
    return GAME_OBJECT_BLOCKS_KEPT ? object_blocks::take(size) : ::operator new(size);
}

__attribute__((noinline)) void CCObject::operator delete(void* p, std::size_t size)
{
    if (GAME_OBJECT_BLOCKS_KEPT) {
        object_blocks::give(p, size);
    } else {
        ::operator delete(p);
    }
}
#undef GAME_OBJECT_BLOCKS_KEPT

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
