#pragma once
// Extra-map menu and map list: extra map list.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneExtraMapList : public CCBSceneLayer {
public:
    CCBSceneExtraMapList() = default;
    ~CCBSceneExtraMapList() override = default;
    CREATE_FUNC(CCBSceneExtraMapList);
};

CCB_DECLARE_LOADER(CCBSceneExtraMapListLoader, CCBSceneExtraMapList, engine::CCLayerLoader);
