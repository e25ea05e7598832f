#pragma once
// Simple list buttons: button fukubiki.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsButtonFukubiki : public engine::CCNode {
public:
    CCBScenePartsButtonFukubiki() = default;
    ~CCBScenePartsButtonFukubiki() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsButtonFukubiki)
};

CCB_DECLARE_LOADER(CCBScenePartsButtonFukubikiLoader, CCBScenePartsButtonFukubiki, engine::CCNodeLoader);
