#pragma once
// Gacha information pages.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneGachaInfo : public CCBSceneLayer {
public:
    CCBSceneGachaInfo() = default;
    ~CCBSceneGachaInfo() override = default;
    CREATE_FUNC(CCBSceneGachaInfo);
};

CCB_DECLARE_LOADER(CCBSceneGachaInfoLoader, CCBSceneGachaInfo, engine::CCLayerLoader);
