#pragma once
// Simple list buttons: button dial.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsButtonDial : public engine::CCNode {
public:
    CCBScenePartsButtonDial() = default;
    ~CCBScenePartsButtonDial() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsButtonDial)
};

CCB_DECLARE_LOADER(CCBScenePartsButtonDialLoader, CCBScenePartsButtonDial, engine::CCNodeLoader);
