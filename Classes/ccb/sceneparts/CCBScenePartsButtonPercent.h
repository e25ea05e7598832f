#pragma once
// A button of the odds lists.

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/CCBScenePartsSimpleButton.h"

class CCBScenePartsButtonPercent : public CCBScenePartsSimpleButton {
public:
    CCBScenePartsButtonPercent() = default;
    ~CCBScenePartsButtonPercent() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsButtonPercent)
};

CCB_DECLARE_LOADER(CCBScenePartsButtonPercentLoader, CCBScenePartsButtonPercent, engine::CCNodeLoader);
