#pragma once
// The lose mark of a battle history row: a layer with a "SceneIn" timeline.

#include "ccb/CCBNodeFactory.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBScenePartsPvpResultlistLose : public engine::CCLayer, public CCBSceneHandler {
public:
    CCBScenePartsPvpResultlistLose() = default;
    ~CCBScenePartsPvpResultlistLose() override = default;
    CREATE_FUNC(CCBScenePartsPvpResultlistLose);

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

CCB_DECLARE_LOADER(CCBScenePartsPvpResultlistLoseLoader, CCBScenePartsPvpResultlistLose, engine::CCLayerLoader);
