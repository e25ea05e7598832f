#pragma once
// Scene-file widget: gacha warrior list obj.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBGachaWarriorListObj : public engine::CCNode {
public:
    CCBGachaWarriorListObj() = default;
    ~CCBGachaWarriorListObj() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBGachaWarriorListObj)
};

CCB_DECLARE_LOADER(CCBGachaWarriorListObjLoader, CCBGachaWarriorListObj, engine::CCNodeLoader);
