#pragma once
// League battle result panels: pvp resultdetail win.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBScenePartsPvpResultdetailWin : public engine::CCLayer {
public:
    CCBScenePartsPvpResultdetailWin() = default;
    ~CCBScenePartsPvpResultdetailWin() override = default;
    CREATE_FUNC(CCBScenePartsPvpResultdetailWin);
};

CCB_DECLARE_LOADER(CCBScenePartsPvpResultdetailWinLoader, CCBScenePartsPvpResultdetailWin, engine::CCLayerLoader);
