#pragma once
// An invisible hit area: its presses are reported wherever it lies.

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/CCBScenePartsSimpleButton.h"

class CCBScenePartsButtonInvisible : public CCBScenePartsSimpleButton {
public:
    CCBScenePartsButtonInvisible() : CCBScenePartsSimpleButton(true) {}
    ~CCBScenePartsButtonInvisible() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsButtonInvisible)
};

CCB_DECLARE_LOADER(CCBScenePartsButtonInvisibleLoader, CCBScenePartsButtonInvisible, engine::CCNodeLoader);
