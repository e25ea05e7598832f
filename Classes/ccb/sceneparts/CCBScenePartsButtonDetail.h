#pragma once
// Simple list buttons: button detail.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsButtonDetail : public engine::CCNode {
public:
    CCBScenePartsButtonDetail() = default;
    ~CCBScenePartsButtonDetail() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsButtonDetail)
};

CCB_DECLARE_LOADER(CCBScenePartsButtonDetailLoader, CCBScenePartsButtonDetail, engine::CCNodeLoader);
