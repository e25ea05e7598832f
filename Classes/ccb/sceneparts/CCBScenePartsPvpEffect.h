#pragma once
// The end-of-battle effect parts of the PvP battle scenes: sceneIn plays the part's "SceneIn"
// timeline, and the finished flag is set when it ends (at once when the part has none). The
// battle scenes poll the flag.

#include "engine/ccb/CCBAnimationManager.h"
#include "engine/core/CCLayer.h"

class CCBScenePartsPvpEffect : public engine::CCLayer, public engine::CCBAnimationManagerDelegate {
public:
    ~CCBScenePartsPvpEffect() override;

    void sceneIn();
    bool isFinished() const { return m_finished; }
    void completedAnimationSequenceNamed(const char* name) override;

private:
    engine::CCBAnimationManager* m_manager = nullptr;  // retained while playing
    bool m_finished = false;
};
