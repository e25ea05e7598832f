#include "ccb/scene/top/CCBSceneAssetsDownload.h"

#include "data/KvAssetsManager.h"

namespace {

KvAssetsManager* s_assetsManager = nullptr;

} // namespace

KvAssetsManager* CCBSceneAssetsDownload::sharedKvAssetsManager()
{
    if (!s_assetsManager) {
        s_assetsManager = new KvAssetsManager();
    }
    return s_assetsManager;
}

void CCBSceneAssetsDownload::purgeSharedKvAssetsManager()
{
    if (s_assetsManager) {
        s_assetsManager->release();
        s_assetsManager = nullptr;
    }
}

void CCBSceneAssetsDownload::setPackId(int id) { KvAssetsManager::setPackId(id); }

void CCBSceneAssetsDownload::loadAssetsList(const picojson::object& list)
{
    sharedKvAssetsManager()->loadAssetsList(list);
}

bool CCBSceneAssetsDownload::checkAssetsVersion() { return sharedKvAssetsManager()->checkVersion(); }
