#pragma once
// Support pop-up: the small form shown before the player is sent to the support page. Its OK
// and cancel buttons report to the delegate (the scene base, or the support menu scene).

#include "ccb/CCBNodeFactory.h"
#include "ccb/scene/CCBSceneHandler.h"
#include "engine/core/CCNode.h"
#include "engine/extensions/CCControl.h"

class CCBScenePartsPopSupportDelegate;

class CCBScenePartsPopSupport : public engine::CCNode, public CCBSceneHandler {
public:
    CCBScenePartsPopSupport() = default;
    ~CCBScenePartsPopSupport() override;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsPopSupport)

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void onEnter() override;
    void onExit() override;

    // Not retained.
    void setDelegate(CCBScenePartsPopSupportDelegate* delegate) { m_delegate = delegate; }
    CCBScenePartsPopSupportDelegate* getDelegate() const { return m_delegate; }
    void pressedOk(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedCancel(engine::CCObject* sender, engine::CCControlEvent event);

private:
    CCBScenePartsPopSupportDelegate* m_delegate = nullptr;
};

CCB_DECLARE_LOADER(CCBScenePartsPopSupportLoader, CCBScenePartsPopSupport, engine::CCNodeLoader);
