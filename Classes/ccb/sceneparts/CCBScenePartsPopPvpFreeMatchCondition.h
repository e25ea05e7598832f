#pragma once
// Free match condition: pop pvp free match condition.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsPopPvpFreeMatchCondition : public engine::CCNode {
public:
    CCBScenePartsPopPvpFreeMatchCondition() = default;
    ~CCBScenePartsPopPvpFreeMatchCondition() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsPopPvpFreeMatchCondition)
};

CCB_DECLARE_LOADER(CCBScenePartsPopPvpFreeMatchConditionLoader, CCBScenePartsPopPvpFreeMatchCondition, engine::CCNodeLoader);
