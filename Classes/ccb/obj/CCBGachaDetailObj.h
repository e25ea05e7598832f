#pragma once
// Scene-file widget: gacha detail obj.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBGachaDetailObj : public engine::CCNode {
public:
    CCBGachaDetailObj() = default;
    ~CCBGachaDetailObj() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBGachaDetailObj)
};

CCB_DECLARE_LOADER(CCBGachaDetailObjLoader, CCBGachaDetailObj, engine::CCNodeLoader);
