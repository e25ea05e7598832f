#pragma once
// Scene-file widget: team arrow obj.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBTeamArrowObj : public engine::CCNode {
public:
    CCBTeamArrowObj() = default;
    ~CCBTeamArrowObj() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBTeamArrowObj)
};

CCB_DECLARE_LOADER(CCBTeamArrowObjLoader, CCBTeamArrowObj, engine::CCNodeLoader);
