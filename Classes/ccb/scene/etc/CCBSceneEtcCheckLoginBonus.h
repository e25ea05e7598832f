#pragma once
// Login-bonus check.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneEtcCheckLoginBonus : public CCBSceneLayer {
public:
    CCBSceneEtcCheckLoginBonus() = default;
    ~CCBSceneEtcCheckLoginBonus() override = default;
    CREATE_FUNC(CCBSceneEtcCheckLoginBonus);
};

CCB_DECLARE_LOADER(CCBSceneEtcCheckLoginBonusLoader, CCBSceneEtcCheckLoginBonus, engine::CCLayerLoader);
