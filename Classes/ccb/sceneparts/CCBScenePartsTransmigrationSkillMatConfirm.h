#pragma once
// Rebirth material confirmation panels: transmigration skill mat confirm.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsTransmigrationSkillMatConfirm : public engine::CCNode {
public:
    CCBScenePartsTransmigrationSkillMatConfirm() = default;
    ~CCBScenePartsTransmigrationSkillMatConfirm() override = default;
    CREATE_FUNC(CCBScenePartsTransmigrationSkillMatConfirm);
};

CCB_DECLARE_LOADER(CCBScenePartsTransmigrationSkillMatConfirmLoader, CCBScenePartsTransmigrationSkillMatConfirm, engine::CCNodeLoader);
