#pragma once
// Draw staging scenes: gacha friend stage.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneGachaFriendStage : public CCBSceneLayer {
public:
    CCBSceneGachaFriendStage() = default;
    ~CCBSceneGachaFriendStage() override = default;
    CREATE_FUNC(CCBSceneGachaFriendStage);
};

CCB_DECLARE_LOADER(CCBSceneGachaFriendStageLoader, CCBSceneGachaFriendStage, engine::CCLayerLoader);
