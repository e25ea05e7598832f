#pragma once
// Scene-file widget: quest button region obj.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBQuestButtonRegionObj : public engine::CCNode {
public:
    CCBQuestButtonRegionObj() = default;
    ~CCBQuestButtonRegionObj() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBQuestButtonRegionObj)
};

CCB_DECLARE_LOADER(CCBQuestButtonRegionObjLoader, CCBQuestButtonRegionObj, engine::CCNodeLoader);
