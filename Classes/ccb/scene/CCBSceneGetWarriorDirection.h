#pragma once
// Obtained-monster presentation.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneGetWarriorDirection : public CCBSceneLayer {
public:
    CCBSceneGetWarriorDirection() = default;
    ~CCBSceneGetWarriorDirection() override = default;
    CREATE_FUNC(CCBSceneGetWarriorDirection);
};

CCB_DECLARE_LOADER(CCBSceneGetWarriorDirectionLoader, CCBSceneGetWarriorDirection, engine::CCLayerLoader);
