#pragma once
// Gacha info panel and gacha dialog: gacha info panel.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsGachaInfoPanel : public engine::CCNode {
public:
    CCBScenePartsGachaInfoPanel() = default;
    ~CCBScenePartsGachaInfoPanel() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsGachaInfoPanel)
};

CCB_DECLARE_LOADER(CCBScenePartsGachaInfoPanelLoader, CCBScenePartsGachaInfoPanel, engine::CCNodeLoader);
