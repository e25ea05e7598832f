#pragma once
// Scene-file widget: icon tap.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBIconTap : public engine::CCNode {
public:
    CCBIconTap() = default;
    ~CCBIconTap() override = default;
    CREATE_FUNC(CCBIconTap);
};

CCB_DECLARE_LOADER(CCBIconTapLoader, CCBIconTap, engine::CCNodeLoader);
