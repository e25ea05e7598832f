#pragma once
// Scene-file widget: gacha obj.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBGachaObj : public engine::CCNode {
public:
    CCBGachaObj() = default;
    ~CCBGachaObj() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBGachaObj)
};

CCB_DECLARE_LOADER(CCBGachaObjLoader, CCBGachaObj, engine::CCNodeLoader);
