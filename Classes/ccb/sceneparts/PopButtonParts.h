#pragma once
// The button rows the monster pop-ups share: top, middle and bottom (the middle one, the
// status screen, also disables the pop-up), and the friend pop-ups' row with a third button
// and the monster itself. Each press goes to the delegate operation of the same name while
// the pop-up is enabled.

#include <string>

#include "ccb/sceneparts/PopStatusPart.h"

template <class Delegate>
class PopThreeButtonPart : public PopDelegatePart<Delegate> {
public:
    void completedAnimationSequenceNamed(const char* name) override
    {
        this->forwardCompletion(&Delegate::completedPopStatusAnimationSequenceNamed, name);
    }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override
    {
        CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedButtonTop:", PopThreeButtonPart::pressedButtonTop);
        CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedButtonMiddle:", PopThreeButtonPart::pressedButtonMiddle);
        CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedButtonBottom:", PopThreeButtonPart::pressedButtonBottom);
        return nullptr;
    }
    void pressedButtonTop(engine::CCObject* sender, engine::CCControlEvent event)
    {
        this->forwardPress(&Delegate::pressedButtonTop, sender, event);
    }
    void pressedButtonMiddle(engine::CCObject* sender, engine::CCControlEvent event)
    {
        this->forwardPress(&Delegate::pressedButtonMiddle, sender, event);
        this->setEnabled(false);
    }
    void pressedButtonBottom(engine::CCObject* sender, engine::CCControlEvent event)
    {
        this->forwardPress(&Delegate::pressedButtonBottom, sender, event);
    }
};

template <class Delegate>
class PopFiveButtonPart : public PopThreeButtonPart<Delegate> {
public:
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::CCObject* pTarget,
                                                               const char* pSelectorName) override
    {
        CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedButtonThird:", PopFiveButtonPart::pressedButtonThird);
        CCB_SELECTORRESOLVER_CCCONTROL_GLUE(this, "pressedButtonMonster:", PopFiveButtonPart::pressedButtonMonster);
        return PopThreeButtonPart<Delegate>::onResolveCCBCCControlSelector(pTarget, pSelectorName);
    }
    void pressedButtonThird(engine::CCObject* sender, engine::CCControlEvent event)
    {
        this->forwardPress(&Delegate::pressedButtonThird, sender, event);
    }
    void pressedButtonMonster(engine::CCObject* sender, engine::CCControlEvent event)
    {
        this->forwardPress(&Delegate::pressedButtonMonster, sender, event);
    }
};
