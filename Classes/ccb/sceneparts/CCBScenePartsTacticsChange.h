#pragma once
// Target list window and tactics change: tactics change.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBScenePartsTacticsChange : public engine::CCLayer {
public:
    CCBScenePartsTacticsChange() = default;
    ~CCBScenePartsTacticsChange() override = default;
    CREATE_FUNC(CCBScenePartsTacticsChange);
};

CCB_DECLARE_LOADER(CCBScenePartsTacticsChangeLoader, CCBScenePartsTacticsChange, engine::CCLayerLoader);
