#pragma once
// Scene-file widget: map icon obj.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBMapIconObj : public engine::CCNode {
public:
    CCBMapIconObj() = default;
    ~CCBMapIconObj() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBMapIconObj)
};

CCB_DECLARE_LOADER(CCBMapIconObjLoader, CCBMapIconObj, engine::CCNodeLoader);
