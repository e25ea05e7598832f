#pragma once
// The medal exchange completion panel: the reward taken and one button. The
// completion scene hears the panel through its delegate.

#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/core/CCNode.h"

struct MedalRewardData;

class CCBScenePartsMedalCompleteDelegate {
public:
    virtual ~CCBScenePartsMedalCompleteDelegate() = default;
    virtual void completedAnimationSequenceNamed(const char* name) = 0;
    virtual void pressedItemButtonYes(engine::CCObject* sender, unsigned int controlEvent) = 0;
    virtual void pressedItemButtonNo(engine::CCObject* sender, unsigned int controlEvent) = 0;
};

class CCBScenePartsMedalComplete : public engine::CCNode, public CCBSceneHandler {
public:
    using Delegate = CCBScenePartsMedalCompleteDelegate;

    virtual void sceneIn() = 0;
    virtual void sceneIdle() = 0;
    virtual void sceneOut() = 0;
    virtual void setRewardData(const MedalRewardData& reward) = 0;
    virtual CCBScenePartsMedalCompleteDelegate* getDelegate() const { return m_delegate; }
    // Not retained.
    virtual void setDelegate(CCBScenePartsMedalCompleteDelegate* delegate) { m_delegate = delegate; }

protected:
    ~CCBScenePartsMedalComplete() override { m_delegate = nullptr; }

    CCBScenePartsMedalCompleteDelegate* m_delegate = nullptr;
};
