#pragma once
// History list rows and result marks: pvp resultlist win.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBScenePartsPvpResultlistWin : public engine::CCLayer {
public:
    CCBScenePartsPvpResultlistWin() = default;
    ~CCBScenePartsPvpResultlistWin() override = default;
    CREATE_FUNC(CCBScenePartsPvpResultlistWin);
};

CCB_DECLARE_LOADER(CCBScenePartsPvpResultlistWinLoader, CCBScenePartsPvpResultlistWin, engine::CCLayerLoader);
