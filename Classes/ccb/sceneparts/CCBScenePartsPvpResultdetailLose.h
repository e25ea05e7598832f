#pragma once
// The lose mark of the league result panel: it plays "SceneIn" when asked, and the panel
// starts counting once it has come in.

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/PvpEffectPart.h"
#include "engine/ccb/CCLayerLoader.h"

class CCBScenePartsPvpResultdetailLose : public PvpEffectPart {
public:
    CCBScenePartsPvpResultdetailLose() = default;
    ~CCBScenePartsPvpResultdetailLose() override = default;
    CREATE_FUNC(CCBScenePartsPvpResultdetailLose);
};

CCB_DECLARE_LOADER(CCBScenePartsPvpResultdetailLoseLoader, CCBScenePartsPvpResultdetailLose, engine::CCLayerLoader);
