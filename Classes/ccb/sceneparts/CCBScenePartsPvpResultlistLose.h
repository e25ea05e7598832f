#pragma once
// History list rows and result marks: pvp resultlist lose.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBScenePartsPvpResultlistLose : public engine::CCLayer {
public:
    CCBScenePartsPvpResultlistLose() = default;
    ~CCBScenePartsPvpResultlistLose() override = default;
    CREATE_FUNC(CCBScenePartsPvpResultlistLose);
};

CCB_DECLARE_LOADER(CCBScenePartsPvpResultlistLoseLoader, CCBScenePartsPvpResultlistLose, engine::CCLayerLoader);
