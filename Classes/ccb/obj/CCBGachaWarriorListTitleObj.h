#pragma once
// Scene-file widget: gacha warrior list title obj.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBGachaWarriorListTitleObj : public engine::CCNode {
public:
    CCBGachaWarriorListTitleObj() = default;
    ~CCBGachaWarriorListTitleObj() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBGachaWarriorListTitleObj)
};

CCB_DECLARE_LOADER(CCBGachaWarriorListTitleObjLoader, CCBGachaWarriorListTitleObj, engine::CCNodeLoader);
