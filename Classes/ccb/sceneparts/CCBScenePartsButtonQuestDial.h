#pragma once
// Quest dial row button: button quest dial.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsButtonQuestDial : public engine::CCNode {
public:
    CCBScenePartsButtonQuestDial() = default;
    ~CCBScenePartsButtonQuestDial() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsButtonQuestDial)
};

CCB_DECLARE_LOADER(CCBScenePartsButtonQuestDialLoader, CCBScenePartsButtonQuestDial, engine::CCNodeLoader);
