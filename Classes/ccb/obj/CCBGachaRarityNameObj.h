#pragma once
// Scene-file widget: gacha rarity name obj.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBGachaRarityNameObj : public engine::CCNode {
public:
    CCBGachaRarityNameObj() = default;
    ~CCBGachaRarityNameObj() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBGachaRarityNameObj)
};

CCB_DECLARE_LOADER(CCBGachaRarityNameObjLoader, CCBGachaRarityNameObj, engine::CCNodeLoader);
