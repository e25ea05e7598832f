#pragma once
// Gacha menu.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneGacha : public CCBSceneLayer {
public:
    CCBSceneGacha() = default;
    ~CCBSceneGacha() override = default;
    CREATE_FUNC(CCBSceneGacha);
};

CCB_DECLARE_LOADER(CCBSceneGachaLoader, CCBSceneGacha, engine::CCLayerLoader);
