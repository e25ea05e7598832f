#pragma once
// The medal exchange confirmation panel: the chosen reward, its cost, yes and no. The
// confirmation scene hears the panel through its delegate.

#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/core/CCNode.h"

struct MedalRewardData;

class CCBScenePartsMedalConfirmDelegate {
public:
    virtual ~CCBScenePartsMedalConfirmDelegate() = default;
    virtual void completedAnimationSequenceNamed(const char* name) = 0;
    virtual void pressedItemButtonYes(engine::CCObject* sender, unsigned int controlEvent) = 0;
    virtual void pressedItemButtonNo(engine::CCObject* sender, unsigned int controlEvent) = 0;
};

class CCBScenePartsMedalConfirm : public engine::CCNode, public CCBSceneHandler {
public:
    using Delegate = CCBScenePartsMedalConfirmDelegate;

    virtual void sceneIn() = 0;
    virtual void sceneIdle() = 0;
    virtual void sceneOut() = 0;
    virtual void setRewardData(const MedalRewardData& reward) = 0;
    virtual CCBScenePartsMedalConfirmDelegate* getDelegate() const { return m_delegate; }
    // Not retained.
    virtual void setDelegate(CCBScenePartsMedalConfirmDelegate* delegate) { m_delegate = delegate; }

protected:
    ~CCBScenePartsMedalConfirm() override { m_delegate = nullptr; }

    CCBScenePartsMedalConfirmDelegate* m_delegate = nullptr;
};
