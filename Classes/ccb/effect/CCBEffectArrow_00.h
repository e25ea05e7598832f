#pragma once
// Scene-file widget: effect arrow 00.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBEffectArrow_00 : public engine::CCNode {
public:
    CCBEffectArrow_00() = default;
    ~CCBEffectArrow_00() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBEffectArrow_00)
};

CCB_DECLARE_LOADER(CCBEffectArrow_00_Loader, CCBEffectArrow_00, engine::CCNodeLoader);
