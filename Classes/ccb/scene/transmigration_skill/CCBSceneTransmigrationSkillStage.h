#pragma once
// Skill-rebirth staging.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneTransmigrationSkillStage : public CCBSceneLayer {
public:
    CCBSceneTransmigrationSkillStage() = default;
    ~CCBSceneTransmigrationSkillStage() override = default;
    CREATE_FUNC(CCBSceneTransmigrationSkillStage);
};

CCB_DECLARE_LOADER(CCBSceneTransmigrationSkillStageLoader, CCBSceneTransmigrationSkillStage, engine::CCLayerLoader);
