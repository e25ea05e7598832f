#pragma once
// Scene-file widget: quest mission obj.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBQuestMissionObj : public engine::CCNode {
public:
    CCBQuestMissionObj() = default;
    ~CCBQuestMissionObj() override = default;
    CREATE_FUNC(CCBQuestMissionObj);
};

CCB_DECLARE_LOADER(CCBQuestMissionObjLoader, CCBQuestMissionObj, engine::CCNodeLoader);
