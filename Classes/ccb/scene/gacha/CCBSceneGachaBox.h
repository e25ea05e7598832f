#pragma once
// Box draw and box result: gacha box.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneGachaBox : public CCBSceneLayer {
public:
    CCBSceneGachaBox() = default;
    ~CCBSceneGachaBox() override = default;
    CREATE_FUNC(CCBSceneGachaBox);
};

CCB_DECLARE_LOADER(CCBSceneGachaBoxLoader, CCBSceneGachaBox, engine::CCLayerLoader);
