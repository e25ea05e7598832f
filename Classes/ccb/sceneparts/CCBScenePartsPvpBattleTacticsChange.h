#pragma once
// Battle tactics bar and target window: pvp battle tactics change.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBScenePartsPvpBattleTacticsChange : public engine::CCLayer {
public:
    CCBScenePartsPvpBattleTacticsChange() = default;
    ~CCBScenePartsPvpBattleTacticsChange() override = default;
    CREATE_FUNC(CCBScenePartsPvpBattleTacticsChange);
};

CCB_DECLARE_LOADER(CCBScenePartsPvpBattleTacticsChangeLoader, CCBScenePartsPvpBattleTacticsChange, engine::CCLayerLoader);
