#pragma once
// The tab bar of the league's reward lists: the prize box's prizes, attendance rewards and
// rank-up rewards, exactly one selected (its button disabled, its caption yellow). A press is
// told to the delegate.

#include "ccb/CCBNodeFactory.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"
#include "engine/extensions/CCControl.h"

namespace engine {
class CCControlButton;
class CCLabelBMFont;
}

class CCBScenePartsPvpGachaDetailButtonDelegate {
public:
    virtual ~CCBScenePartsPvpGachaDetailButtonDelegate() = default;
    virtual void pressedRankUpRewardButton(engine::CCObject* sender, engine::CCControlEvent event) = 0;
    virtual void pressedAttendRewardButton(engine::CCObject* sender, engine::CCControlEvent event) = 0;
    virtual void pressedGachaRewardButton(engine::CCObject* sender, engine::CCControlEvent event) = 0;
};

class CCBScenePartsPvpGachaDetailButton : public engine::CCLayer, public CCBSceneHandler {
public:
    enum Tab { kGachaTab = 0, kAttendTab = 1, kRankUpTab = 2 };

    CCBScenePartsPvpGachaDetailButton() = default;
    ~CCBScenePartsPvpGachaDetailButton() override;
    CREATE_FUNC(CCBScenePartsPvpGachaDetailButton);

    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    void onEnter() override;
    void onExit() override;

    void pressedRankUpRewardButton(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedAttendRewardButton(engine::CCObject* sender, engine::CCControlEvent event);
    void pressedGachaRewardButton(engine::CCObject* sender, engine::CCControlEvent event);
    void sceneIn() { run("SceneIn"); }
    void sceneOut() { run("SceneOut"); }
    // Not retained.
    void setDelegate(CCBScenePartsPvpGachaDetailButtonDelegate* delegate) { m_delegate = delegate; }
    CCBScenePartsPvpGachaDetailButtonDelegate* getDelegate() const { return m_delegate; }

    engine::CCControlButton* getButton(Tab tab) const;
    engine::CCLabelBMFont* getText(Tab tab) const;

private:
    using DelegateOperation = void (CCBScenePartsPvpGachaDetailButtonDelegate::*)(engine::CCObject*,
                                                                                  engine::CCControlEvent);
    void select(Tab tab);
    void press(Tab tab, DelegateOperation operation, engine::CCObject* sender, engine::CCControlEvent event);
    void run(const char* timeline);

    BoundMembers boundMembers();

    engine::CCControlButton* _ccbButtonRankUpReward = nullptr;  // bound members, retained
    engine::CCControlButton* _ccbButtonGachaReward = nullptr;
    engine::CCControlButton* _ccbButtonAttendReward = nullptr;
    engine::CCLabelBMFont* _ccbTextRankUpReward = nullptr;
    engine::CCLabelBMFont* _ccbTextGachaReward = nullptr;
    engine::CCLabelBMFont* _ccbTextAttendReward = nullptr;
    CCBScenePartsPvpGachaDetailButtonDelegate* m_delegate = nullptr;
};

CCB_DECLARE_LOADER(CCBScenePartsPvpGachaDetailButtonLoader, CCBScenePartsPvpGachaDetailButton, engine::CCLayerLoader);
