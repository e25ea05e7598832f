#pragma once
// Tutorial extra-map menu and map list: tutorial extra map list.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneTutorialExtraMapList : public CCBSceneLayer {
public:
    CCBSceneTutorialExtraMapList() = default;
    ~CCBSceneTutorialExtraMapList() override = default;
    CREATE_FUNC(CCBSceneTutorialExtraMapList);
};

CCB_DECLARE_LOADER(CCBSceneTutorialExtraMapListLoader, CCBSceneTutorialExtraMapList, engine::CCLayerLoader);
