#pragma once
// Small panels: etc check login bonus.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBScenePartsEtcCheckLoginBonus : public engine::CCLayer {
public:
    CCBScenePartsEtcCheckLoginBonus() = default;
    ~CCBScenePartsEtcCheckLoginBonus() override = default;
    CREATE_FUNC(CCBScenePartsEtcCheckLoginBonus);
};

CCB_DECLARE_LOADER(CCBScenePartsEtcCheckLoginBonusLoader, CCBScenePartsEtcCheckLoginBonus, engine::CCLayerLoader);
