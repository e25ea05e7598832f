#pragma once
// Small start-up and world parts: world.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsWorld : public engine::CCNode {
public:
    CCBScenePartsWorld() = default;
    ~CCBScenePartsWorld() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsWorld)
};

CCB_DECLARE_LOADER(CCBScenePartsWorldLoader, CCBScenePartsWorld, engine::CCNodeLoader);
