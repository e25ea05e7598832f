#pragma once
// Thumbnail list scene base.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneThumbnailList : public CCBSceneLayer {
public:
    CCBSceneThumbnailList() = default;
    ~CCBSceneThumbnailList() override = default;
    CREATE_FUNC(CCBSceneThumbnailList);
};

CCB_DECLARE_LOADER(CCBSceneThumbnailListLoader, CCBSceneThumbnailList, engine::CCLayerLoader);
