#pragma once
// A layer that plays its scene file's "SceneIn" on request and records when it has ended, so
// that its owner can wait for it. The PvP effects, the ranking result effect and the league
// result marks share it.

#include <cstring>

#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/ccb/CCBAnimationManager.h"
#include "engine/core/CCLayer.h"

class PvpEffectPart : public engine::CCLayer, public CCBSceneHandler {
public:
    // Set when "SceneIn" has ended; never cleared again.
    bool m_isFinished = false;

    void onEnter() override
    {
        engine::CCLayer::onEnter();
        setAnimationManager(getUserObject(), this);
    }
    void onExit() override
    {
        releaseAnimationManager();
        engine::CCLayer::onExit();
    }
    // Runs "SceneIn"; the part must be on stage, where it holds its timeline manager.
    void sceneIn()
    {
        if (getAnimationManager()) {
            getAnimationManager()->runAnimationsForSequenceNamed("SceneIn");
        }
    }
    void completedAnimationSequenceNamed(const char* name) override
    {
        CCBSceneHandler::completedAnimationSequenceNamed(name);
        if (name && std::strcmp(name, "SceneIn") == 0) {
            m_isFinished = true;
        }
    }
};
