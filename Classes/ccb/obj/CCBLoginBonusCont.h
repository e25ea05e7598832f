#pragma once
// Scene-file widget: login bonus cont.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBLoginBonusCont : public engine::CCNode {
public:
    CCBLoginBonusCont() = default;
    ~CCBLoginBonusCont() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBLoginBonusCont)
};

CCB_DECLARE_LOADER(CCBLoginBonusContLoader, CCBLoginBonusCont, engine::CCNodeLoader);
