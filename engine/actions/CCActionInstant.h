#pragma once
// Actions that happen at one moment: visibility changes and call-function steps. Run on their
// own they happen at the next tick; inside a sequence, when the sequence reaches them. Each
// happens exactly once per run.

#include "engine/core/CCAction.h"

namespace engine {

class CCActionInstant : public CCFiniteTimeAction {
public:
    bool isDone() override { return true; }
    void step(float) override { update(1.f); }
};

class CCShow : public CCActionInstant {
public:
    static CCShow* create();
    void update(float) override;
};

class CCHide : public CCActionInstant {
public:
    static CCHide* create();
    void update(float) override;
};

class CCToggleVisibility : public CCActionInstant {
public:
    static CCToggleVisibility* create();
    void update(float) override;
};

// Calls a member of an object; the object is retained while the action lives.
class CCCallFunc : public CCActionInstant {
public:
    ~CCCallFunc() override;
    static CCCallFunc* create(CCObject* selectorTarget, SEL_CallFunc selector);
    bool initWithTarget(CCObject* selectorTarget);

    void update(float) override { execute(); }
    virtual void execute();
    CCObject* getTargetCallback() const { return m_pSelectorTarget; }
    void setTargetCallback(CCObject* selectorTarget);

protected:
    CCObject* m_pSelectorTarget = nullptr;

private:
    SEL_CallFunc m_pCallFunc = nullptr;
};

// Calls the member with the node the action runs on.
class CCCallFuncN : public CCCallFunc {
public:
    static CCCallFuncN* create(CCObject* selectorTarget, SEL_CallFuncN selector);
    void execute() override;

private:
    SEL_CallFuncN m_pCallFuncN = nullptr;
};

// Calls the member with the node and an opaque pointer (not retained).
class CCCallFuncND : public CCCallFunc {
public:
    static CCCallFuncND* create(CCObject* selectorTarget, SEL_CallFuncND selector, void* data);
    void execute() override;

private:
    SEL_CallFuncND m_pCallFuncND = nullptr;
    void* m_pData = nullptr;
};

// Calls the member with an object, retained while the action lives.
class CCCallFuncO : public CCCallFunc {
public:
    ~CCCallFuncO() override;
    static CCCallFuncO* create(CCObject* selectorTarget, SEL_CallFuncO selector, CCObject* object);
    void execute() override;
    CCObject* getObject() const { return m_pObject; }

private:
    SEL_CallFuncO m_pCallFuncO = nullptr;
    CCObject* m_pObject = nullptr;
};

} // namespace engine
