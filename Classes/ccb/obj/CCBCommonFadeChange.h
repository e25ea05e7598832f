#pragma once
// Scene-file widget: common fade change.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBCommonFadeChange : public engine::CCNode {
public:
    CCBCommonFadeChange() = default;
    ~CCBCommonFadeChange() override = default;
    CREATE_FUNC(CCBCommonFadeChange);
};

CCB_DECLARE_LOADER(CCBCommonFadeChangeLoader, CCBCommonFadeChange, engine::CCNodeLoader);
