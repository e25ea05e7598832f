#pragma once
// The quest clear performance the dungeon map plays at the last stair: its scene file's
// timelines only.

#include "ccb/CCBNodeFactory.h"
#include "ccb/scenebase/CCBSceneHandler.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBScenePartsQuestClear : public engine::CCLayer, public CCBSceneHandler {
public:
    static const char* const kFile;

    CCBScenePartsQuestClear() = default;
    ~CCBScenePartsQuestClear() override = default;
    CREATE_FUNC(CCBScenePartsQuestClear);
};

CCB_DECLARE_LOADER(CCBScenePartsQuestClearLoader, CCBScenePartsQuestClear, engine::CCLayerLoader);
