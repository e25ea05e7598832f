// Fuzz target for the PvP resume reader. The first byte picks the file ("P001.bin" or its
// twin "P002.bin") and whether the rest is the payload of a well-formed frame (so the
// sections are reached past the checksum) or the whole file as is. A read that succeeds is
// handed back to an empty battle and checked again against an open-battle list.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "battle/pvp/PvpActionInfoManager.h"
#include "battle/pvp/PvpEndlessBattleInfoManager.h"
#include "battle/pvp/PvpMessageManager.h"
#include "battle/pvp/PvpRankLeagueInfoManager.h"
#include "battle/pvp/PvpRetryManager.h"
#include "battle/pvp/PvpRewardManager.h"
#include "battle/pvp/PvpSetupManager.h"
#include "common/FileUtil.h"
#include "common/KvSettings.h"
#include "data/ReadWriteBytes.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCAutoreleasePool.h"
#include "engine/platform/CCFileUtils.h"

namespace {

void setUp()
{
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    engine::CCFileUtils::sharedFileUtils()->setWritablePath(fuzz::scratchFolder());
    KvSettings::set(KvSetting::SideFileIntMask, int64_t{0x5a3c96e1});
    KvSettings::set(KvSetting::SideFileBoolMask, int64_t{0xa7});
    KvSettings::set(KvSetting::SideFileStringMask, int64_t{0x6b});
    KvSettings::set(KvSetting::SideFileLongHighMask, int64_t{0x3d9c4e27});
    KvSettings::set(KvSetting::SideFileLongLowMask, int64_t{0xc2b8177d});
}

void dropAll()
{
    PvpSetupManager::deleteInstance();
    PvpEndlessBattleInfoManager::deleteInstance();
    PvpRankLeagueInfoManager::deleteInstance();
    PvpRewardManager::deleteInstance();
    PvpActionInfoManager::deleteInstance();
    PvpMessageManager::deleteInstance();
    PvpRetryManager::deleteInstance();
    PvpRetryManager::setBattleStatusDefault();
    FileUtil::deleteFile(PvpRetryManager::kBattleFile);
    FileUtil::deleteFile(PvpRetryManager::kTemporaryFile);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    setUp();
    fuzz::quietLog();
    if (size < 1) {
        return 0;
    }
    const bool twin = data[0] & 2;
    const std::string rest = fuzz::text(data + 1, size - 1);
    fuzz::writeFile(fuzz::scratchFolder() + (twin ? PvpRetryManager::kTemporaryFile : PvpRetryManager::kBattleFile),
                    data[0] & 1 ? rest : ReadWriteBytes::buildFrame(rest));

    PvpRetryManager* retry = PvpRetryManager::createInstance();
    const int result = retry->readBattleDataPvp();
    fuzz::check(result == 0 || result == 1);
    if (result == 0) {
        engine::CCArray* friends = engine::CCArray::create();
        engine::CCArray* enemies = engine::CCArray::create();
        engine::CCArray* order = engine::CCArray::create();
        int round = 0;
        retry->rewriteTemporaryData(round, friends, enemies, order);
        retry->setUnfinishedBattleList(picojson::array{picojson::value(1.0)});
        retry->isExistBattleFile();
    } else {
        fuzz::check(!FileUtil::isFileExist(PvpRetryManager::kTemporaryFile) || twin);
    }
    dropAll();
    engine::CCAutoreleasePool::drainDefault();
    return 0;
}
