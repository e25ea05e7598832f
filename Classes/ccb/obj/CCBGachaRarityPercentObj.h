#pragma once
// Scene-file widget: gacha rarity percent obj.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBGachaRarityPercentObj : public engine::CCNode {
public:
    CCBGachaRarityPercentObj() = default;
    ~CCBGachaRarityPercentObj() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBGachaRarityPercentObj)
};

CCB_DECLARE_LOADER(CCBGachaRarityPercentObjLoader, CCBGachaRarityPercentObj, engine::CCNodeLoader);
