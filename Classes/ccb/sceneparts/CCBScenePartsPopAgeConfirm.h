#pragma once
// Age confirmation pop-up.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsPopAgeConfirm : public engine::CCNode {
public:
    CCBScenePartsPopAgeConfirm() = default;
    ~CCBScenePartsPopAgeConfirm() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsPopAgeConfirm)
};

CCB_DECLARE_LOADER(CCBScenePartsPopAgeConfirmLoader, CCBScenePartsPopAgeConfirm, engine::CCNodeLoader);
