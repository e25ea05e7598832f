#pragma once
// Transmigration rows: button transmigration skill.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsButtonTransmigrationSkill : public engine::CCNode {
public:
    CCBScenePartsButtonTransmigrationSkill() = default;
    ~CCBScenePartsButtonTransmigrationSkill() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsButtonTransmigrationSkill)
};

CCB_DECLARE_LOADER(CCBScenePartsButtonTransmigrationSkillLoader, CCBScenePartsButtonTransmigrationSkill, engine::CCNodeLoader);
