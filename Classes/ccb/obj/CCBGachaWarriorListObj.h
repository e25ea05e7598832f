#pragma once
// Gacha list row: a name row (or text block) of the monster list.

#include "ccb/CCBNodeFactory.h"
#include "ccb/obj/GachaRowObj.h"

class CCBGachaWarriorListObj : public GachaRowObj {
public:
    CCBGachaWarriorListObj() = default;
    ~CCBGachaWarriorListObj() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBGachaWarriorListObj)
};

CCB_DECLARE_LOADER(CCBGachaWarriorListObjLoader, CCBGachaWarriorListObj, engine::CCNodeLoader);
