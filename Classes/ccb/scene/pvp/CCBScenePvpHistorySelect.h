#pragma once
// Battle history list.

#include "ccb/scene/CCBSceneLayer.h"

class CCBScenePvpHistorySelect : public CCBSceneLayer {
public:
    CCBScenePvpHistorySelect() = default;
    ~CCBScenePvpHistorySelect() override = default;
    CREATE_FUNC(CCBScenePvpHistorySelect);
};

CCB_DECLARE_LOADER(CCBScenePvpHistorySelectLoader, CCBScenePvpHistorySelect, engine::CCLayerLoader);
