#pragma once
// Medal exchange confirm and complete panels: medal normal confirm.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsMedalNormalConfirm : public engine::CCNode {
public:
    CCBScenePartsMedalNormalConfirm() = default;
    ~CCBScenePartsMedalNormalConfirm() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsMedalNormalConfirm)
};

CCB_DECLARE_LOADER(CCBScenePartsMedalNormalConfirmLoader, CCBScenePartsMedalNormalConfirm, engine::CCNodeLoader);
