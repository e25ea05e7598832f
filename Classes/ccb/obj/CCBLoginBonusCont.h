#pragma once
// A login-bonus title panel: its file's timelines (its "start") run through its timeline
// manager.

#include "ccb/CCBNodeFactory.h"
#include "ccb/obj/TimelineHandlerNode.h"

class CCBLoginBonusCont : public TimelineHandlerNode {
public:
    CCBLoginBonusCont() = default;
    ~CCBLoginBonusCont() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBLoginBonusCont)
};

CCB_DECLARE_LOADER(CCBLoginBonusContLoader, CCBLoginBonusCont, engine::CCNodeLoader);
