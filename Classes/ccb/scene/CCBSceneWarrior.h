#pragma once
// Monster menu hubs: warrior.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneWarrior : public CCBSceneLayer {
public:
    CCBSceneWarrior() = default;
    ~CCBSceneWarrior() override = default;
    CREATE_FUNC(CCBSceneWarrior);
};

CCB_DECLARE_LOADER(CCBSceneWarriorLoader, CCBSceneWarrior, engine::CCLayerLoader);
