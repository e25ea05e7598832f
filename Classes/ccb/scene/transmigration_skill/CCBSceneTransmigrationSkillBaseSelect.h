#pragma once
// Skill-rebirth base selection.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneTransmigrationSkillBaseSelect : public CCBSceneLayer {
public:
    CCBSceneTransmigrationSkillBaseSelect() = default;
    ~CCBSceneTransmigrationSkillBaseSelect() override = default;
    CREATE_FUNC(CCBSceneTransmigrationSkillBaseSelect);
};

CCB_DECLARE_LOADER(CCBSceneTransmigrationSkillBaseSelectLoader, CCBSceneTransmigrationSkillBaseSelect, engine::CCLayerLoader);
