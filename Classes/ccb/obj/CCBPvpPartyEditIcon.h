#pragma once
// Scene-file widget: pvp party edit icon.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBPvpPartyEditIcon : public engine::CCNode {
public:
    CCBPvpPartyEditIcon() = default;
    ~CCBPvpPartyEditIcon() override = default;
    CREATE_FUNC(CCBPvpPartyEditIcon);
};

CCB_DECLARE_LOADER(CCBPvpPartyEditIconLoader, CCBPvpPartyEditIcon, engine::CCNodeLoader);
