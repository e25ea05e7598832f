#pragma once
// Scene-file widget: scrollbar obj.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScrollbarObj : public engine::CCNode {
public:
    CCBScrollbarObj() = default;
    ~CCBScrollbarObj() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScrollbarObj)
};

CCB_DECLARE_LOADER(CCBScrollbarObjLoader, CCBScrollbarObj, engine::CCNodeLoader);
