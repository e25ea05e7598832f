#include "engine/actions/CCActionInstant.h"

#include "engine/core/CCNode.h"
#include "engine/sprites/InitAndAutorelease.h"

namespace engine {

namespace {
// The selector is copied first: calling through the member directly trips a false
// may-be-uninitialized warning in GCC.
template <class Selector, class... Args>
void callSelector(CCObject* receiver, Selector selector, Args... args)
{
    if (receiver && selector) {
        (receiver->*selector)(args...);
    }
}

template <class T>
T* createInstant()
{
    return initAndAutorelease<T>([](T*) { return true; });
}
} // namespace

CCShow* CCShow::create() { return createInstant<CCShow>(); }

void CCShow::update(float)
{
    if (m_pTarget) {
        m_pTarget->setVisible(true);
    }
}

CCHide* CCHide::create() { return createInstant<CCHide>(); }

void CCHide::update(float)
{
    if (m_pTarget) {
        m_pTarget->setVisible(false);
    }
}

CCToggleVisibility* CCToggleVisibility::create() { return createInstant<CCToggleVisibility>(); }

void CCToggleVisibility::update(float)
{
    if (m_pTarget) {
        m_pTarget->setVisible(!m_pTarget->isVisible());
    }
}

// ---------------------------------------------------------------------------

CCCallFunc::~CCCallFunc() { CC_SAFE_RELEASE(m_pSelectorTarget); }

CCCallFunc* CCCallFunc::create(CCObject* selectorTarget, SEL_CallFunc selector)
{
    return initAndAutorelease<CCCallFunc>([&](CCCallFunc* c) {
        c->m_pCallFunc = selector;
        return c->initWithTarget(selectorTarget);
    });
}

bool CCCallFunc::initWithTarget(CCObject* selectorTarget)
{
    setTargetCallback(selectorTarget);
    return true;
}

void CCCallFunc::setTargetCallback(CCObject* selectorTarget)
{
    CC_SAFE_RETAIN(selectorTarget);
    CC_SAFE_RELEASE(m_pSelectorTarget);
    m_pSelectorTarget = selectorTarget;
}

void CCCallFunc::execute()
{
    callSelector(m_pSelectorTarget, m_pCallFunc);
}

CCCallFuncN* CCCallFuncN::create(CCObject* selectorTarget, SEL_CallFuncN selector)
{
    return initAndAutorelease<CCCallFuncN>([&](CCCallFuncN* c) {
        c->m_pCallFuncN = selector;
        return c->initWithTarget(selectorTarget);
    });
}

void CCCallFuncN::execute()
{
    callSelector(m_pSelectorTarget, m_pCallFuncN, m_pTarget);
}

CCCallFuncND* CCCallFuncND::create(CCObject* selectorTarget, SEL_CallFuncND selector, void* data)
{
    return initAndAutorelease<CCCallFuncND>([&](CCCallFuncND* c) {
        c->m_pCallFuncND = selector;
        c->m_pData = data;
        return c->initWithTarget(selectorTarget);
    });
}

void CCCallFuncND::execute()
{
    callSelector(m_pSelectorTarget, m_pCallFuncND, m_pTarget, m_pData);
}

CCCallFuncO::~CCCallFuncO() { CC_SAFE_RELEASE(m_pObject); }

CCCallFuncO* CCCallFuncO::create(CCObject* selectorTarget, SEL_CallFuncO selector, CCObject* object)
{
    return initAndAutorelease<CCCallFuncO>([&](CCCallFuncO* c) {
        c->m_pCallFuncO = selector;
        CC_SAFE_RETAIN(object);
        c->m_pObject = object;
        return c->initWithTarget(selectorTarget);
    });
}

void CCCallFuncO::execute()
{
    callSelector(m_pSelectorTarget, m_pCallFuncO, m_pObject);
}

} // namespace engine
