#pragma once
// A login-bonus title panel: its file's timelines (its "start") run through its timeline
// manager.

#include "ccb/CCBNodeFactory.h"
#include "ccb/obj/TimelineHandlerNode.h"

class CCBLoginBonusTotal : public TimelineHandlerNode {
public:
    CCBLoginBonusTotal() = default;
    ~CCBLoginBonusTotal() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBLoginBonusTotal)
};

CCB_DECLARE_LOADER(CCBLoginBonusTotalLoader, CCBLoginBonusTotal, engine::CCNodeLoader);
