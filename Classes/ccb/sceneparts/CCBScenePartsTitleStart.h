#pragma once
// The title screen's tap-to-start element; its look and animation live in its scene file.

#include "ccb/CCBNodeFactory.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/core/CCNode.h"

class CCBScenePartsTitleStart : public engine::CCNode, public CCBSceneHandler {
public:
    CCBScenePartsTitleStart() = default;
    ~CCBScenePartsTitleStart() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsTitleStart)

    void onEnter() override
    {
        CCNode::onEnter();
        setAnimationManager(getUserObject(), this);
    }
    void onExit() override
    {
        releaseAnimationManager();
        CCNode::onExit();
    }
};

CCB_DECLARE_LOADER(CCBScenePartsTitleStartLoader, CCBScenePartsTitleStart, engine::CCNodeLoader);
