#pragma once
// Gacha info panel and gacha dialog: gacha dialog.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsGachaDialog : public engine::CCNode {
public:
    CCBScenePartsGachaDialog() = default;
    ~CCBScenePartsGachaDialog() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsGachaDialog)
};

CCB_DECLARE_LOADER(CCBScenePartsGachaDialogLoader, CCBScenePartsGachaDialog, engine::CCNodeLoader);
