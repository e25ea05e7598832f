// Fuzz target for the floor loader: the first byte picks what the rest is: 0 the floor file's
// bytes as they are, 1 the floor's JSON text (framed and compressed here), 2 the server's
// dungeon save object as JSON text (with a sound floor). The floor is loaded and its progress
// copy built.

#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "battle/BattleManager.h"
#include "common/KvSettings.h"
#include "data/DungeonClearInfo.h"
#include "data/JsonUtil.h"
#include "data/KvSaveDataManager.h"
#include "engine/base/CCAutoreleasePool.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/platform/CCUserDefault.h"
#include "map/EventManager.h"
#include "map/PlayingDungeonManager.h"

namespace {

const char* const kSave =
    "{\"stair\": 4001, \"floor\": {\"quest_id\": 1, \"area_id\": 1, \"variation_id\": 1, \"room\": {\"0001\":"
    " {\"treasure_box\": {\"001\": {\"state\": 1, \"enemy\": {\"enemy_id2\": {\"mon_id\": 3}}}}}}},"
    " \"item\": {\"5\": {\"unit\": 1, \"use\": 1}}, \"party\": {\"member0\": {\"key_id\": 1}, \"friend\": {\"usrId\": 2}}}";
const char* const kFloor = "{\"wideRoomCountMAX\": 2, \"longRoomCountMAX\": 1, \"room\": {\"1\": {\"imageID\": 1}}}";

std::string framed(const std::string& json)
{
    uLongf size = compressBound(json.size());
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(&packed[0]), &size, reinterpret_cast<const Bytef*>(json.data()), json.size());
    packed.resize(size);
    return "HEAD" + packed;
}

void setUp()
{
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    engine::CCFileUtils::sharedFileUtils()->setWritablePath(fuzz::scratchFolder());
    engine::CCUserDefault::setFilePersistence(false);
    KvSettings::set(KvSetting::ExitNumberScramble, int64_t{2917});
    DungeonClearInfo::setCurrentLanguage(0);
    KvSaveDataManager::sharedSaveDataManager()->loadSaveDataFromJsonString(
        "{\"player\": {\"usrId\": 42, \"tutorial\": 100, \"teamSlot\": 0},"
        " \"monster\": {\"0001\": {\"serialid\": 100000001, \"lv\": 3}},"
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
    unsigned pick = data[0] % 3;
    std::string rest = fuzz::text(data + 1, size - 1);
    std::string floor = pick == 0 ? rest : framed(pick == 1 ? rest : std::string(kFloor));
    fuzz::writeFile(fuzz::scratchFolder() + "Published-iOS-EN/dungeon/area_1/1.bin", floor);

    PlayingDungeonManager* dungeon = PlayingDungeonManager::sharedPlayingDungeonManager();
    dungeon->reset();
    EventManager::sharedEventManager()->reset();
    BattleManager::sharedBattleManager()->reset();
    picojson::value save;
    std::string saveText = pick == 2 ? rest : std::string(kSave);
    if (!JsonUtil::parse(saveText, save) || !save.is<picojson::object>()) {
        return 0;
    }
    dungeon->setDungeonSaveJson(save.get<picojson::object>());
    if (dungeon->deserializeDungeonSaveData()) {
        picojson::object body;
        dungeon->serialize(body, false, false, 0);
        fuzz::check(body.count("dungeon_save") == 1 && body["dungeon_save"].is<picojson::object>());
    }
    engine::CCAutoreleasePool::drainDefault();
    return 0;
}
