#pragma once
// Asset download scene.

#include "ccb/scene/CCBSceneLayer.h"

class CCBSceneAssetsDownload : public CCBSceneLayer {
public:
    CCBSceneAssetsDownload() = default;
    ~CCBSceneAssetsDownload() override = default;
    CREATE_FUNC(CCBSceneAssetsDownload);
};

CCB_DECLARE_LOADER(CCBSceneAssetsDownloadLoader, CCBSceneAssetsDownload, engine::CCLayerLoader);
