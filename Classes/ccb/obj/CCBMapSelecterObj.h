#pragma once
// Scene-file widget: map selecter obj.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBMapSelecterObj : public engine::CCNode {
public:
    CCBMapSelecterObj() = default;
    ~CCBMapSelecterObj() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBMapSelecterObj)
};

CCB_DECLARE_LOADER(CCBMapSelecterObjLoader, CCBMapSelecterObj, engine::CCNodeLoader);
