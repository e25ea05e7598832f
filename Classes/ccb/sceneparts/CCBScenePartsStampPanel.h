#pragma once
// Rush stamp panel.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsStampPanel : public engine::CCNode {
public:
    CCBScenePartsStampPanel() = default;
    ~CCBScenePartsStampPanel() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsStampPanel)
};

CCB_DECLARE_LOADER(CCBScenePartsStampPanelLoader, CCBScenePartsStampPanel, engine::CCNodeLoader);
