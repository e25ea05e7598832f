#pragma once
// Skill-rebirth scene.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneTransmigrationSkill : public CCBSceneLayer {
public:
    CCBSceneTransmigrationSkill() = default;
    ~CCBSceneTransmigrationSkill() override = default;
    CREATE_FUNC(CCBSceneTransmigrationSkill);
};

CCB_DECLARE_LOADER(CCBSceneTransmigrationSkillLoader, CCBSceneTransmigrationSkill, engine::CCLayerLoader);
