#pragma once
// Scene-file widget: gacha soul move obj.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBGachaSoulMoveObj : public engine::CCNode {
public:
    CCBGachaSoulMoveObj() = default;
    ~CCBGachaSoulMoveObj() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBGachaSoulMoveObj)
};

CCB_DECLARE_LOADER(CCBGachaSoulMoveObjLoader, CCBGachaSoulMoveObj, engine::CCNodeLoader);
