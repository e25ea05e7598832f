#pragma once
// Box-full scene.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneInventoryOver : public CCBSceneLayer {
public:
    CCBSceneInventoryOver() = default;
    ~CCBSceneInventoryOver() override = default;
    CREATE_FUNC(CCBSceneInventoryOver);
};

CCB_DECLARE_LOADER(CCBSceneInventoryOverLoader, CCBSceneInventoryOver, engine::CCLayerLoader);
