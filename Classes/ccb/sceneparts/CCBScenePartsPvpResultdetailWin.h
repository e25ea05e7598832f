#pragma once
// The win mark of the league result panel: it plays "SceneIn" when asked, and the panel
// starts counting once it has come in.

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/PvpEffectPart.h"
#include "engine/ccb/CCLayerLoader.h"

class CCBScenePartsPvpResultdetailWin : public PvpEffectPart {
public:
    CCBScenePartsPvpResultdetailWin() = default;
    ~CCBScenePartsPvpResultdetailWin() override = default;
    CREATE_FUNC(CCBScenePartsPvpResultdetailWin);
};

CCB_DECLARE_LOADER(CCBScenePartsPvpResultdetailWinLoader, CCBScenePartsPvpResultdetailWin, engine::CCLayerLoader);
