#pragma once
// Endless battle condition: pop pvp endless battle condition.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsPopPvpEndlessBattleCondition : public engine::CCNode {
public:
    CCBScenePartsPopPvpEndlessBattleCondition() = default;
    ~CCBScenePartsPopPvpEndlessBattleCondition() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsPopPvpEndlessBattleCondition)
};

CCB_DECLARE_LOADER(CCBScenePartsPopPvpEndlessBattleConditionLoader, CCBScenePartsPopPvpEndlessBattleCondition, engine::CCNodeLoader);
