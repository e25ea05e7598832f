#pragma once
// Scene-file widget: login bonus title.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBLoginBonusTitle : public engine::CCNode {
public:
    CCBLoginBonusTitle() = default;
    ~CCBLoginBonusTitle() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBLoginBonusTitle)
};

CCB_DECLARE_LOADER(CCBLoginBonusTitleLoader, CCBLoginBonusTitle, engine::CCNodeLoader);
