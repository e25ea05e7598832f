#pragma once
// A small captioned list button.

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/CCBScenePartsSimpleButton.h"

class CCBScenePartsButtonSmall : public CCBScenePartsSimpleButton {
public:
    CCBScenePartsButtonSmall() = default;
    ~CCBScenePartsButtonSmall() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsButtonSmall)
};

CCB_DECLARE_LOADER(CCBScenePartsButtonSmallLoader, CCBScenePartsButtonSmall, engine::CCNodeLoader);
