#pragma once
// Login bonus scene.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneLoginBonus : public CCBSceneLayer {
public:
    CCBSceneLoginBonus() = default;
    ~CCBSceneLoginBonus() override = default;
    CREATE_FUNC(CCBSceneLoginBonus);
};

CCB_DECLARE_LOADER(CCBSceneLoginBonusLoader, CCBSceneLoginBonus, engine::CCLayerLoader);
