// Fuzz target for the lists that lay out downloads, as JSON text: the first byte picks the
// asset list (then its version checks and download queue), the gacha layout (then its
// package checks and queue), or the stored asset-version file read back.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "common/KvCommon.h"
#include "data/DungeonClearInfo.h"
#include "data/GachaLayoutDataManager.h"
#include "data/JsonUtil.h"
#include "data/KvAssetsManager.h"
#include "data/KvSaveDataManager.h"
#include "engine/base/CCAutoreleasePool.h"
#include "engine/platform/CCFileUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::quietLog();
    if (size < 1) {
        return 0;
    }
    fuzz::clearScratch();
    engine::CCFileUtils::sharedFileUtils()->setWritablePath(fuzz::scratchFolder());
    std::string text = fuzz::text(data + 1, size - 1);
    switch (data[0] % 3) {
    case 0: {
        picojson::value list;
        if (JsonUtil::parse(text, list) && list.is<picojson::object>()) {
            auto* manager = new KvAssetsManager();
            manager->loadAssetsList(list.get<picojson::object>());
            manager->checkFileVersion();
            manager->createDownloadQueue();
            manager->release();
        }
        break;
    }
    case 1: {
        picojson::value layout;
        if (JsonUtil::parse(text, layout) && layout.is<picojson::object>()) {
            GachaLayoutDataManager* gacha = GachaLayoutDataManager::sharedGachaLayoutManager();
            gacha->parseGachaLayoutData(layout.get<picojson::object>());
            gacha->checkVersion();
            gacha->createDownloadQueueAndCleanUp();
            for (int group = 0; gacha->getGachaLayoutElementList(group); ++group) {
            }
            GachaLayoutDataManager::purgeSharedGachaLayoutManager();
            KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData().gachaMap.clear();
        }
        break;
    }
    default:
        fuzz::writeFile(fuzz::scratchFolder() + DungeonClearInfo::getCurrentListFolder(), text);
        KvCommon::loadAssetsVersion();
        KvCommon::getAssetsVersion("tag");
        KvCommon::getAssetsTag("tag");
        break;
    }
    engine::CCAutoreleasePool::drainDefault();
    return 0;
}
