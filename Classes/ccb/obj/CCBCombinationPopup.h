#pragma once
// Scene-file widget: combination popup.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBCombinationPopup : public engine::CCNode {
public:
    CCBCombinationPopup() = default;
    ~CCBCombinationPopup() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBCombinationPopup)
};

CCB_DECLARE_LOADER(CCBCombinationPopupLoader, CCBCombinationPopup, engine::CCNodeLoader);
