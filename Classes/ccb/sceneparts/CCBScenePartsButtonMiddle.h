#pragma once
// A medium captioned list button.

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/CCBScenePartsSimpleButton.h"

class CCBScenePartsButtonMiddle : public CCBScenePartsSimpleButton {
public:
    CCBScenePartsButtonMiddle() = default;
    ~CCBScenePartsButtonMiddle() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsButtonMiddle)
};

CCB_DECLARE_LOADER(CCBScenePartsButtonMiddleLoader, CCBScenePartsButtonMiddle, engine::CCNodeLoader);
