#pragma once
// Gem draw.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneGachaRareWarrior : public CCBSceneLayer {
public:
    CCBSceneGachaRareWarrior() = default;
    ~CCBSceneGachaRareWarrior() override = default;
    CREATE_FUNC(CCBSceneGachaRareWarrior);
};

CCB_DECLARE_LOADER(CCBSceneGachaRareWarriorLoader, CCBSceneGachaRareWarrior, engine::CCLayerLoader);
