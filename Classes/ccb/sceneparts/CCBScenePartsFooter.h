#pragma once
// Footer menu: the tab bar of the main screens. A tab press is posted as the notification
// "pressedFooterMenu" with the target scene file as a plain character string; the one
// registered observer (the scene) then leaves for it.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsFooter : public engine::CCNode {
public:
    CCBScenePartsFooter() = default;
    ~CCBScenePartsFooter() override;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsFooter)

    // Only one observer at a time: a second registration is ignored until it unregisters.
    void registerObserver(engine::CCObject* observer, engine::SEL_CallFuncO callback);
    // Nothing unless that observer is the registered one.
    void unregisterObserver(engine::CCObject* observer);
    bool isObserverRegistered() const { return m_observer != nullptr; }
    void setMenuItemEnabled(bool enabled) { m_menuEnabled = enabled; }
    bool isMenuItemEnabled() const { return m_menuEnabled; }

private:
    engine::CCObject* m_observer = nullptr;  // not retained
    bool m_menuEnabled = true;
};

CCB_DECLARE_LOADER(CCBScenePartsFooterLoader, CCBScenePartsFooter, engine::CCNodeLoader);
