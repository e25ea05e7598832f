#pragma once
// Prize box list and rows: button pvp fukubiki reset.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsButtonPvpFukubikiReset : public engine::CCNode {
public:
    CCBScenePartsButtonPvpFukubikiReset() = default;
    ~CCBScenePartsButtonPvpFukubikiReset() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsButtonPvpFukubikiReset)
};

CCB_DECLARE_LOADER(CCBScenePartsButtonPvpFukubikiResetLoader, CCBScenePartsButtonPvpFukubikiReset, engine::CCNodeLoader);
