#pragma once
// Scene-file widget: get card icon obj.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBGetCardIconObj : public engine::CCNode {
public:
    CCBGetCardIconObj() = default;
    ~CCBGetCardIconObj() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBGetCardIconObj)
};

CCB_DECLARE_LOADER(CCBGetCardIconObjLoader, CCBGetCardIconObj, engine::CCNodeLoader);
