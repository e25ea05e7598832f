#pragma once
// League battle result panels: pvp resultdetail lose.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBScenePartsPvpResultdetailLose : public engine::CCLayer {
public:
    CCBScenePartsPvpResultdetailLose() = default;
    ~CCBScenePartsPvpResultdetailLose() override = default;
    CREATE_FUNC(CCBScenePartsPvpResultdetailLose);
};

CCB_DECLARE_LOADER(CCBScenePartsPvpResultdetailLoseLoader, CCBScenePartsPvpResultdetailLose, engine::CCLayerLoader);
