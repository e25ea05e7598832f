#pragma once
// Opponent row.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsButtonPvpOpponent : public engine::CCNode {
public:
    CCBScenePartsButtonPvpOpponent() = default;
    ~CCBScenePartsButtonPvpOpponent() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsButtonPvpOpponent)
};

CCB_DECLARE_LOADER(CCBScenePartsButtonPvpOpponentLoader, CCBScenePartsButtonPvpOpponent, engine::CCNodeLoader);
