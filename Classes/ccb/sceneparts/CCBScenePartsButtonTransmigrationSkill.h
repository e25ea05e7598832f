#pragma once
// A route of a skill rebirth (read through its registered loader).

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/TransmigrationRows.h"

class CCBScenePartsButtonTransmigrationSkill : public TransmigrationRouteRow {
public:
    CCBScenePartsButtonTransmigrationSkill() = default;
    ~CCBScenePartsButtonTransmigrationSkill() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsButtonTransmigrationSkill)
};

CCB_DECLARE_LOADER(CCBScenePartsButtonTransmigrationSkillLoader, CCBScenePartsButtonTransmigrationSkill, engine::CCNodeLoader);
