#pragma once
// League info panels: pvp rank league info panel.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBScenePartsPvpRankLeagueInfoPanel : public engine::CCLayer {
public:
    CCBScenePartsPvpRankLeagueInfoPanel() = default;
    ~CCBScenePartsPvpRankLeagueInfoPanel() override = default;
    CREATE_FUNC(CCBScenePartsPvpRankLeagueInfoPanel);
};

CCB_DECLARE_LOADER(CCBScenePartsPvpRankLeagueInfoPanelLoader, CCBScenePartsPvpRankLeagueInfoPanel, engine::CCLayerLoader);
