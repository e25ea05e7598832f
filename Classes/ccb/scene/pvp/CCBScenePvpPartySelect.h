#pragma once
// PvP member pickers: pvp party select.

#include "ccb/scene/CCBSceneLayer.h"

class CCBScenePvpPartySelect : public CCBSceneLayer {
public:
    CCBScenePvpPartySelect() = default;
    ~CCBScenePvpPartySelect() override = default;
    CREATE_FUNC(CCBScenePvpPartySelect);
};

CCB_DECLARE_LOADER(CCBScenePvpPartySelectLoader, CCBScenePvpPartySelect, engine::CCLayerLoader);
