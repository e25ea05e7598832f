#pragma once
// Scene-file widget: cut in.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBCutIn : public engine::CCNode {
public:
    CCBCutIn() = default;
    ~CCBCutIn() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBCutIn)
};

CCB_DECLARE_LOADER(CCBCutInLoader, CCBCutIn, engine::CCNodeLoader);
