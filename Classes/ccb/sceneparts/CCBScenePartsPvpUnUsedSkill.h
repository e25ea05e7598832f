#pragma once
// Tactics and unused-skill choosers: pvp un used skill.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBScenePartsPvpUnUsedSkill : public engine::CCLayer {
public:
    CCBScenePartsPvpUnUsedSkill() = default;
    ~CCBScenePartsPvpUnUsedSkill() override = default;
    CREATE_FUNC(CCBScenePartsPvpUnUsedSkill);
};

CCB_DECLARE_LOADER(CCBScenePartsPvpUnUsedSkillLoader, CCBScenePartsPvpUnUsedSkill, engine::CCLayerLoader);
