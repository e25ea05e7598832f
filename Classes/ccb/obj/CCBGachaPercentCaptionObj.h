#pragma once
// Gacha list row: the caption row of the odds list.

#include "ccb/CCBNodeFactory.h"
#include "ccb/obj/GachaRowObj.h"

class CCBGachaPercentCaptionObj : public GachaRowObj {
public:
    CCBGachaPercentCaptionObj() = default;
    ~CCBGachaPercentCaptionObj() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBGachaPercentCaptionObj)
};

CCB_DECLARE_LOADER(CCBGachaPercentCaptionObjLoader, CCBGachaPercentCaptionObj, engine::CCNodeLoader);
