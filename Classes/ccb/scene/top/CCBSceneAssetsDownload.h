#pragma once
// Asset download scene, and the app-wide entry points of the one asset manager.

#include <picojson.h>

#include "ccb/scene/CCBSceneLayer.h"

class KvAssetsManager;

class CCBSceneAssetsDownload : public CCBSceneLayer {
public:
    CCBSceneAssetsDownload() = default;
    ~CCBSceneAssetsDownload() override = default;
    CREATE_FUNC(CCBSceneAssetsDownload);

    // The shared asset manager: created on first use, kept until purged.
    static KvAssetsManager* sharedKvAssetsManager();
    static void purgeSharedKvAssetsManager();
    static void setPackId(int id);
    static void loadAssetsList(const picojson::object& list);
    // True when resources of the selected pack must be downloaded.
    static bool checkAssetsVersion();
};

CCB_DECLARE_LOADER(CCBSceneAssetsDownloadLoader, CCBSceneAssetsDownload, engine::CCLayerLoader);
