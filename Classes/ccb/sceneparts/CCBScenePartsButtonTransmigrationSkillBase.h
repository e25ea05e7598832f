#pragma once
// A base of the skill-rebirth base list
// ("interface/sceneparts/CCBScenePartsButtonTransmigrationSkillBase.ccbi").

#include "ccb/CCBNodeFactory.h"
#include "ccb/sceneparts/TransmigrationRows.h"

class CCBScenePartsButtonTransmigrationSkillBase : public TransmigrationBaseRow {
public:
    CCBScenePartsButtonTransmigrationSkillBase() = default;
    ~CCBScenePartsButtonTransmigrationSkillBase() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsButtonTransmigrationSkillBase)
};

CCB_DECLARE_LOADER(CCBScenePartsButtonTransmigrationSkillBaseLoader, CCBScenePartsButtonTransmigrationSkillBase, engine::CCNodeLoader);
