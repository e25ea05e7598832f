#pragma once
// Small start-up and world parts: assets download.

#include "ccb/CCBNodeFactory.h"
#include "engine/core/CCNode.h"

class CCBScenePartsAssetsDownload : public engine::CCNode {
public:
    CCBScenePartsAssetsDownload() = default;
    ~CCBScenePartsAssetsDownload() override = default;
    CCB_CREATE_WITHOUT_INIT(CCBScenePartsAssetsDownload)
};

CCB_DECLARE_LOADER(CCBScenePartsAssetsDownloadLoader, CCBScenePartsAssetsDownload, engine::CCNodeLoader);
