#pragma once
// The detail button of a list row.

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/CCBScenePartsSimpleButton.h"

class CCBScenePartsButtonDetail : public CCBScenePartsSimpleButton {
public:
    CCBScenePartsButtonDetail() = default;
    ~CCBScenePartsButtonDetail() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsButtonDetail)
};

CCB_DECLARE_LOADER(CCBScenePartsButtonDetailLoader, CCBScenePartsButtonDetail, engine::CCNodeLoader);
