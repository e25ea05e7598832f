#pragma once
// Scene-file widget: common fade.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBCommonFade : public engine::CCNode {
public:
    CCBCommonFade() = default;
    ~CCBCommonFade() override = default;
    CREATE_FUNC(CCBCommonFade);
};

CCB_DECLARE_LOADER(CCBCommonFadeLoader, CCBCommonFade, engine::CCNodeLoader);
