#pragma once
// Tutorial extra-map menu and map list: tutorial extra map.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneTutorialExtraMap : public CCBSceneLayer {
public:
    CCBSceneTutorialExtraMap() = default;
    ~CCBSceneTutorialExtraMap() override = default;
    CREATE_FUNC(CCBSceneTutorialExtraMap);
};

CCB_DECLARE_LOADER(CCBSceneTutorialExtraMapLoader, CCBSceneTutorialExtraMap, engine::CCLayerLoader);
