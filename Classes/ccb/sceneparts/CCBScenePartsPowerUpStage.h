#pragma once
// A timeline node of the power-up staging. Its timelines name three sound moments, which do
// nothing here; finished timelines reach the optional delegate.

#include "ccb/scenebase/CCBSceneLayer.h"

class CCBScenePartsPowerUpStageDelegate {
public:
    virtual ~CCBScenePartsPowerUpStageDelegate() = default;
    virtual void completedAnimationSequenceNamed(const char* name) = 0;
};

class CCBScenePartsPowerUpStage : public CCBSceneLayer {
public:
    CCBScenePartsPowerUpStage() = default;
    ~CCBScenePartsPowerUpStage() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsPowerUpStage)

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::CCObject* pTarget,
                                                           const char* pSelectorName) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override;
    engine::SEL_CallFuncN onResolveCCBCCCallFuncSelector(engine::CCObject* pTarget,
                                                         const char* pSelectorName) override;
    bool onAssignCCBMemberVariable(engine::CCObject* pTarget, const char* pMemberVariableName,
                                   engine::CCNode* pNode) override;
    void completedAnimationSequenceNamed(const char* name) override;
    void onEnter() override;
    void onExit() override;

    // Not retained; none by default.
    void setDelegate(CCBScenePartsPowerUpStageDelegate* delegate) { m_delegate = delegate; }
    CCBScenePartsPowerUpStageDelegate* getDelegate() const { return m_delegate; }

    void onPlaySE_01005(engine::CCNode*) {}
    void onPlaySE_01006(engine::CCNode*) {}
    void onPlaySE_01025(engine::CCNode*) {}

private:
    CCBScenePartsPowerUpStageDelegate* m_delegate = nullptr;
};

CCB_DECLARE_LOADER(CCBScenePartsPowerUpStageLoader, CCBScenePartsPowerUpStage, engine::CCNodeLoader);
