#include "data/BadgeData.h"

#include <cstdlib>
#include <string>

#include "common/JsonRead.h"
#include "common/KvCommon.h"
#include "data/KvSaveDataManager.h"

int BadgeData::newMailCount = 0;
int BadgeData::newFriendsCount = 0;
int BadgeData::newInfoCount = 0;

namespace {

int countNew(const picojson::object& entries)
{
    int n = 0;
    for (const auto& e : entries) {
        n += JsonRead::num(e.second, "getnew") == 1 ? 1 : 0;
    }
    return n;
}

} // namespace

int BadgeData::getNewMonster()
{
    picojson::object monsters;
    KvSaveDataManager::sharedSaveDataManager()->getMonsterDataList(monsters);
    return countNew(monsters);
}

int BadgeData::getNewCharacter()
{
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    picojson::object characters;
    picojson::object items;
    save->getCharacterDatas(characters);
    save->getItemDatas(items);
    return countNew(characters) + countNew(items);
}

int BadgeData::getCoinGachaCount()
{
    SavePlayerData player;
    KvSaveDataManager::sharedSaveDataManager()->getPlayerData(&player);
    return (player.stone + player.fstone) / 50;
}

int BadgeData::getFriendGachaCount()
{
    int64_t now = KvCommon::getServerClock();
    int n = 0;
    for (const auto& entry : KvSaveDataManager::sharedSaveDataManager()->getSaveOptionData().gachaMap) {
        const std::string& value = entry.second;
        size_t plus = value.find('+');
        if (plus == std::string::npos) {
            continue;
        }
        int64_t time = std::strtoll(value.substr(0, plus).c_str(), nullptr, 10);
        int count = std::atoi(value.c_str() + plus + 1);
        n += count > 0 && time < now ? 1 : 0;
    }
    return n;
}
