#pragma once
// Transmigration rows: button transmigration skill base.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsButtonTransmigrationSkillBase : public engine::CCNode {
public:
    CCBScenePartsButtonTransmigrationSkillBase() = default;
    ~CCBScenePartsButtonTransmigrationSkillBase() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsButtonTransmigrationSkillBase)
};

CCB_DECLARE_LOADER(CCBScenePartsButtonTransmigrationSkillBaseLoader, CCBScenePartsButtonTransmigrationSkillBase, engine::CCNodeLoader);
