#pragma once
// Extra-map menu and map list: extra map.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneExtraMap : public CCBSceneLayer {
public:
    CCBSceneExtraMap() = default;
    ~CCBSceneExtraMap() override = default;
    CREATE_FUNC(CCBSceneExtraMap);
};

CCB_DECLARE_LOADER(CCBSceneExtraMapLoader, CCBSceneExtraMap, engine::CCLayerLoader);
