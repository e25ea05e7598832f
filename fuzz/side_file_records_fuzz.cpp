// Fuzz target for the side-file record readers: the first byte picks the file ("C001.bin"
// mini map, "M001.bin" missions, "D101.bin" running dungeon, "000.bin" options, "003.bin"
// top message) and whether the rest is the payload of a well-formed frame (so the records
// are reached past the frame's checksum) or the whole file as is.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "battle/BattleManager.h"
#include "common/KvSettings.h"
#include "data/KvSaveDataManager.h"
#include "data/ReadWriteBytes.h"
#include "data/ResumeSideFiles.h"
#include "engine/base/CCAutoreleasePool.h"
#include "engine/platform/CCFileUtils.h"
#include "map/EventManager.h"
#include "map/PlayingDungeonManager.h"

namespace {

const char* const kFiles[] = {"C001.bin", "M001.bin", "D101.bin", "000.bin", "003.bin"};

// The player, quest and session the dungeon file must belong to.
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
    KvSaveDataManager::sharedSaveDataManager()->loadSaveDataFromJsonString(
        "{\"player\": {\"usrId\": 42, \"tutorial\": 100, \"teamSlot\": 0},"
        " \"questInfo\": {\"quest\": 10010101, \"area\": 1, \"team\": 0, \"selectFriend\": 0},"
        " \"team\": {\"0000\": {\"leader\": 1, \"member1\": -1, \"member2\": -1, \"member3\": -1, \"member4\": -1}}}");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    setUp();
    fuzz::quietLog();
    if (size < 1) {
        return 0;
    }
    unsigned pick = data[0] % 5;
    std::string rest = fuzz::text(data + 1, size - 1);
    fuzz::writeFile(fuzz::scratchFolder() + kFiles[pick], data[0] / 5 % 2 ? rest : ReadWriteBytes::buildFrame(rest));

    PlayingDungeonManager* dungeon = PlayingDungeonManager::sharedPlayingDungeonManager();
    dungeon->reset();
    dungeon->setQuestId(10010101);
    dungeon->setSessionKey("session-A");
    EventManager::sharedEventManager()->reset();
    BattleManager::sharedBattleManager()->reset();
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    int result = 0;
    switch (pick) {
    case 0: ResumeSideFiles::getMiniMapDataFromLocalStrage(); break;
    case 1: result = ResumeSideFiles::getMissionDataFromLocalStrage(); break;
    case 2: result = ResumeSideFiles::getDungeonDataFromLocalStrage(); break;
    case 3: result = save->loadOptionData(); break;
    default: result = save->loadTopMessage(); break;
    }
    fuzz::check(result >= 0 && result <= 3);
    engine::CCAutoreleasePool::drainDefault();
    return 0;
}
