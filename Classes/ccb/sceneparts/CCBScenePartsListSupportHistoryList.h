#pragma once
// Support history list.

#include "ccb/CCBNodeFactory.h"
#include "engine/ccb/CCLayerLoader.h"
#include "engine/core/CCLayer.h"

class CCBScenePartsListSupportHistoryList : public engine::CCLayer {
public:
    CCBScenePartsListSupportHistoryList() = default;
    ~CCBScenePartsListSupportHistoryList() override = default;
    CREATE_FUNC(CCBScenePartsListSupportHistoryList);
};

CCB_DECLARE_LOADER(CCBScenePartsListSupportHistoryListLoader, CCBScenePartsListSupportHistoryList, engine::CCLayerLoader);
