#pragma once
// A scene-file node that runs its file's timelines: on entry it takes the timeline manager
// the reader left in its user object, and lets it go on exit.

#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/core/CCNode.h"

class TimelineHandlerNode : public engine::CCNode, public CCBSceneHandler {
public:
    void onEnter() override
    {
        engine::CCNode::onEnter();
        setAnimationManager(getUserObject(), this);
    }
    void onExit() override
    {
        releaseAnimationManager();
        engine::CCNode::onExit();
    }
    // Runs the named timeline of the file; false when there is no such timeline or manager.
    bool runTimeline(const char* name)
    {
        engine::CCBAnimationManager* manager = getAnimationManager();
        if (!manager || !manager->hasSequenceNamed(name)) {
            return false;
        }
        manager->runAnimationsForSequenceNamed(name);
        return true;
    }
};
