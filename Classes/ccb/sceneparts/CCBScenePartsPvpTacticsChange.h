#pragma once
// Tactics and unused-skill choosers: pvp tactics change.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBScenePartsPvpTacticsChange : public engine::CCLayer {
public:
    CCBScenePartsPvpTacticsChange() = default;
    ~CCBScenePartsPvpTacticsChange() override = default;
    CREATE_FUNC(CCBScenePartsPvpTacticsChange);
};

CCB_DECLARE_LOADER(CCBScenePartsPvpTacticsChangeLoader, CCBScenePartsPvpTacticsChange, engine::CCLayerLoader);
