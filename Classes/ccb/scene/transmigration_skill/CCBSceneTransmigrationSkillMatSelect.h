#pragma once
// Skill-rebirth material selection.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneTransmigrationSkillMatSelect : public CCBSceneLayer {
public:
    CCBSceneTransmigrationSkillMatSelect() = default;
    ~CCBSceneTransmigrationSkillMatSelect() override = default;
    CREATE_FUNC(CCBSceneTransmigrationSkillMatSelect);
};

CCB_DECLARE_LOADER(CCBSceneTransmigrationSkillMatSelectLoader, CCBSceneTransmigrationSkillMatSelect, engine::CCLayerLoader);
