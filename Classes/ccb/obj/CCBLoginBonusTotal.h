#pragma once
// Scene-file widget: login bonus total.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBLoginBonusTotal : public engine::CCNode {
public:
    CCBLoginBonusTotal() = default;
    ~CCBLoginBonusTotal() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBLoginBonusTotal)
};

CCB_DECLARE_LOADER(CCBLoginBonusTotalLoader, CCBLoginBonusTotal, engine::CCNodeLoader);
