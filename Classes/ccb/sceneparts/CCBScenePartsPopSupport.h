#pragma once
// Support pop-up: the small form shown before the player is sent to the support page. Four
// tick boxes (game id, OS version, app version, hardware; ticked while the mark shows) choose
// what goes along; its OK and cancel buttons report to the delegate (the scene base, or the
// support menu scene).

#include "ccb/CCBNodeFactory.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/core/CCNode.h"
#include "engine/extensions/CCControl.h"

class CCBScenePartsPopSupportDelegate;

class CCBScenePartsPopSupport : public engine::CCNode, public CCBSceneHandler {
public:
    CCBScenePartsPopSupport() = default;
    ~CCBScenePartsPopSupport() override;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsPopSupport)

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void onEnter() override;
    void onExit() override;

    // Not retained.
    void setDelegate(CCBScenePartsPopSupportDelegate* delegate) { m_delegate = delegate; }
    CCBScenePartsPopSupportDelegate* getDelegate() const { return m_delegate; }
    void pressedOk(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedCancel(engine::CCObject* sender, engine::CCControlEvent event);
    // Toggle their tick.
    void pressedGameId(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedOSVersion(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedAppVersion(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedHardWare(engine::CCObject* sender, engine::CCControlEvent event);
    // Ticks all four.
    void clear();
    bool isGameId() const { return ticked(_ccbCheck1); }
    bool isOSVersion() const { return ticked(_ccbCheck2); }
    bool isAppVersion() const { return ticked(_ccbCheck3); }
    bool isHardWare() const { return ticked(_ccbCheck4); }

private:
    static bool ticked(engine::CCControl* mark) { return mark && mark->isVisible(); }
    static void toggle(engine::CCControl* mark);

    CCBScenePartsPopSupportDelegate* m_delegate = nullptr;
    BoundMembers boundMembers();

    engine::CCControl* _ccbCheck1 = nullptr;  // members, retained
    engine::CCControl* _ccbCheck2 = nullptr;
    engine::CCControl* _ccbCheck3 = nullptr;
    engine::CCControl* _ccbCheck4 = nullptr;
};

CCB_DECLARE_LOADER(CCBScenePartsPopSupportLoader, CCBScenePartsPopSupport, engine::CCNodeLoader);
