#pragma once
// Rebirth result panels: transmigration skill.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsTransmigrationSkill : public engine::CCNode {
public:
    CCBScenePartsTransmigrationSkill() = default;
    ~CCBScenePartsTransmigrationSkill() override = default;
    CREATE_FUNC(CCBScenePartsTransmigrationSkill);
};

CCB_DECLARE_LOADER(CCBScenePartsTransmigrationSkillLoader, CCBScenePartsTransmigrationSkill, engine::CCNodeLoader);
