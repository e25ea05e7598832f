#pragma once
// History list rows and result marks: list pvp history list.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBScenePartsListPvpHistoryList : public engine::CCLayer {
public:
    CCBScenePartsListPvpHistoryList() = default;
    ~CCBScenePartsListPvpHistoryList() override = default;
    CREATE_FUNC(CCBScenePartsListPvpHistoryList);
};

CCB_DECLARE_LOADER(CCBScenePartsListPvpHistoryListLoader, CCBScenePartsListPvpHistoryList, engine::CCLayerLoader);
