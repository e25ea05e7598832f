#pragma once
// A login-bonus title panel: its file's timelines (its "start") run through its timeline
// manager.

#include "ccb/CCBNodeFactory.h"
#include "ccb/obj/TimelineHandlerNode.h"

class CCBLoginBonusTitle : public TimelineHandlerNode {
public:
    CCBLoginBonusTitle() = default;
    ~CCBLoginBonusTitle() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBLoginBonusTitle)
};

CCB_DECLARE_LOADER(CCBLoginBonusTitleLoader, CCBLoginBonusTitle, engine::CCNodeLoader);
