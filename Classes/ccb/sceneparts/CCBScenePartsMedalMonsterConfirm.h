#pragma once
// Medal exchange confirm and complete panels: medal monster confirm.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsMedalMonsterConfirm : public engine::CCNode {
public:
    CCBScenePartsMedalMonsterConfirm() = default;
    ~CCBScenePartsMedalMonsterConfirm() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsMedalMonsterConfirm)
};

CCB_DECLARE_LOADER(CCBScenePartsMedalMonsterConfirmLoader, CCBScenePartsMedalMonsterConfirm, engine::CCNodeLoader);
