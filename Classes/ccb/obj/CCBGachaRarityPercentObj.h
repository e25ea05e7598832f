#pragma once
// Gacha list row: a rarity and its total share.

#include "ccb/CCBNodeFactory.h"
#include "ccb/obj/GachaRowObj.h"

class CCBGachaRarityPercentObj : public GachaRowObj {
public:
    CCBGachaRarityPercentObj() = default;
    ~CCBGachaRarityPercentObj() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBGachaRarityPercentObj)
};

CCB_DECLARE_LOADER(CCBGachaRarityPercentObjLoader, CCBGachaRarityPercentObj, engine::CCNodeLoader);
