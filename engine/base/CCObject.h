#pragma once
// Reference-counted base of every engine object, with the selector types used for callbacks.

#include <cstddef>
#include <memory>
#include <string>

namespace engine {

class CCNode;
class CCEvent;

// The calling thread's freed object memory, by size, bounded; what CCObject's new and delete use
// outside sanitizer builds (there the sanitizer sees every object come and go).
namespace object_blocks {
void* take(std::size_t size);         // a kept block of at least `size` bytes, or the heap's
void give(void* p, std::size_t size); // `p` from take(size): kept if there is room, else freed
std::size_t keptBytes();
} // namespace object_blocks

class CCObject {
public:
    CCObject();
    virtual ~CCObject();
    CCObject(const CCObject&) = delete;
    CCObject& operator=(const CCObject&) = delete;

    // Objects take their memory from blocks the thread freed before, by size: a scene makes
    // and frees hundreds of nodes at a time.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size);

    virtual void retain();
    virtual void release();
    CCObject* autorelease();
    unsigned int retainCount() const { return m_uReference; }
    bool isSingleReference() const { return m_uReference == 1; }
    // True while this object exists: a holder that does not retain it (a callback slot)
    // keeps the flag and checks it before each call.
    std::shared_ptr<const bool> lifeFlag();

    unsigned int m_uID;        // unique per object, never reused in a run
    int m_nLuaID = 0;          // unused, kept for the callers' layout

protected:
    unsigned int m_uReference; // a new object holds one reference
    unsigned int m_uAutoReleaseCount = 0;
    friend class CCAutoreleasePool;

private:
    std::shared_ptr<bool> m_lifeFlag;  // made on first request
};

typedef void (CCObject::*SEL_SCHEDULE)(float);
typedef void (CCObject::*SEL_CallFunc)();
typedef void (CCObject::*SEL_CallFuncN)(CCNode*);
typedef void (CCObject::*SEL_CallFuncND)(CCNode*, void*);
typedef void (CCObject::*SEL_CallFuncO)(CCObject*);
typedef void (CCObject::*SEL_MenuHandler)(CCObject*);
typedef void (CCObject::*SEL_EventHandler)(CCEvent*);
typedef void (CCObject::*SEL_CCControlHandler)(CCObject*, unsigned int);

#define schedule_selector(_SELECTOR) static_cast<engine::SEL_SCHEDULE>(&_SELECTOR)
#define callfunc_selector(_SELECTOR) static_cast<engine::SEL_CallFunc>(&_SELECTOR)
#define callfuncN_selector(_SELECTOR) static_cast<engine::SEL_CallFuncN>(&_SELECTOR)
#define callfuncND_selector(_SELECTOR) static_cast<engine::SEL_CallFuncND>(&_SELECTOR)
#define callfuncO_selector(_SELECTOR) static_cast<engine::SEL_CallFuncO>(&_SELECTOR)
#define menu_selector(_SELECTOR) static_cast<engine::SEL_MenuHandler>(&_SELECTOR)
#define cccontrol_selector(_SELECTOR) static_cast<engine::SEL_CCControlHandler>(&_SELECTOR)

#define CC_SAFE_RETAIN(p) do { if (p) { (p)->retain(); } } while (0)
#define CC_SAFE_RELEASE(p) do { if (p) { (p)->release(); } } while (0)
#define CC_SAFE_RELEASE_NULL(p) do { if (p) { (p)->release(); (p) = nullptr; } } while (0)

// construct -> init() -> autorelease; a failed init destroys the object and yields null.
#define CREATE_FUNC(__TYPE__)                  \
    static __TYPE__* create()                  \
    {                                          \
        __TYPE__* pRet = new __TYPE__();       \
        if (pRet->init()) {                    \
            pRet->autorelease();               \
            return pRet;                       \
        }                                      \
        delete pRet;                           \
        return nullptr;                        \
    }

} // namespace engine
