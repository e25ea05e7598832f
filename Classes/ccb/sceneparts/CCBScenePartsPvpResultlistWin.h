#pragma once
// The win mark of a battle history row: a layer with a "SceneIn" timeline.

#include "ccb/CCBNodeFactory.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBScenePartsPvpResultlistWin : public engine::CCLayer, public CCBSceneHandler {
public:
    CCBScenePartsPvpResultlistWin() = default;
    ~CCBScenePartsPvpResultlistWin() override = default;
    CREATE_FUNC(CCBScenePartsPvpResultlistWin);

    // Takes the node's timeline manager from its user object.
    void setAnimationActive() { setAnimationManager(getUserObject(), this); }
    void sceneIn()
    {
        if (getAnimationManager()) {
            getAnimationManager()->runAnimationsForSequenceNamed("SceneIn");
        }
    }
    void onExit() override
    {
        releaseAnimationManager();
        engine::CCLayer::onExit();
    }
};

CCB_DECLARE_LOADER(CCBScenePartsPvpResultlistWinLoader, CCBScenePartsPvpResultlistWin, engine::CCLayerLoader);
