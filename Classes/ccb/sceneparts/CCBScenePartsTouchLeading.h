#pragma once
// The tutorial's pointing hand, with its timelines "UpDown", "LeftRight" and "DownUpRelease".

#include "ccb/CCBNodeFactory.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/core/CCNode.h"

class CCBScenePartsTouchLeading : public engine::CCNode, public CCBSceneHandler {
public:
    CCBScenePartsTouchLeading() = default;
    ~CCBScenePartsTouchLeading() override = default;
    CREATE_FUNC(CCBScenePartsTouchLeading);

    void onEnter() override;
    void onExit() override;
    // Each shows the hand and runs its timeline unless that one is already running.
    void runUpDownAnimation() { runHand("UpDown"); }
    void runLeftRightAnimation() { runHand("LeftRight"); }
    void runDownUpReleaseAnimation() { runHand("DownUpRelease"); }
    // Stops the timelines' actions and hides the hand.
    void hide();

private:
    void runHand(const char* timeline);
};

CCB_DECLARE_LOADER(CCBScenePartsTouchLeadingLoader, CCBScenePartsTouchLeading, engine::CCNodeLoader);
