#pragma once
// A button of the prize-draw lists.

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/CCBScenePartsSimpleButton.h"

class CCBScenePartsButtonFukubiki : public CCBScenePartsSimpleButton {
public:
    CCBScenePartsButtonFukubiki() = default;
    ~CCBScenePartsButtonFukubiki() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsButtonFukubiki)
};

CCB_DECLARE_LOADER(CCBScenePartsButtonFukubikiLoader, CCBScenePartsButtonFukubiki, engine::CCNodeLoader);
