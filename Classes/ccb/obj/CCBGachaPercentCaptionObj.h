#pragma once
// Scene-file widget: gacha percent caption obj.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBGachaPercentCaptionObj : public engine::CCNode {
public:
    CCBGachaPercentCaptionObj() = default;
    ~CCBGachaPercentCaptionObj() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBGachaPercentCaptionObj)
};

CCB_DECLARE_LOADER(CCBGachaPercentCaptionObjLoader, CCBGachaPercentCaptionObj, engine::CCNodeLoader);
