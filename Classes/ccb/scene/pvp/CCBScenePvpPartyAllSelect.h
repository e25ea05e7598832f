#pragma once
// PvP member pickers: pvp party all select.

#include "ccb/scene/CCBSceneLayer.h"

class CCBScenePvpPartyAllSelect : public CCBSceneLayer {
public:
    CCBScenePvpPartyAllSelect() = default;
    ~CCBScenePvpPartyAllSelect() override = default;
    CREATE_FUNC(CCBScenePvpPartyAllSelect);
};

CCB_DECLARE_LOADER(CCBScenePvpPartyAllSelectLoader, CCBScenePvpPartyAllSelect, engine::CCLayerLoader);
