#pragma once
// Scene-file widget: pvp get card icon obj.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBPvpGetCardIconObj : public engine::CCNode {
public:
    CCBPvpGetCardIconObj() = default;
    ~CCBPvpGetCardIconObj() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBPvpGetCardIconObj)
};

CCB_DECLARE_LOADER(CCBPvpGetCardIconObjLoader, CCBPvpGetCardIconObj, engine::CCNodeLoader);
