#pragma once
// Gacha list row: a rarity title of the monster list.

#include "ccb/CCBNodeFactory.h"
#include "ccb/obj/GachaRowObj.h"

class CCBGachaWarriorListTitleObj : public GachaRowObj {
public:
    CCBGachaWarriorListTitleObj() = default;
    ~CCBGachaWarriorListTitleObj() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBGachaWarriorListTitleObj)
};

CCB_DECLARE_LOADER(CCBGachaWarriorListTitleObjLoader, CCBGachaWarriorListTitleObj, engine::CCNodeLoader);
