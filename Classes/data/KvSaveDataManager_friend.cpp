// Friends and the friends of each raid: the player fields and the leader monster.

#include <cstdio>

#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterMonsterData.h"
#include "data/SaveDataJson.h"
#include "data/SaveMonsterFields.h"

using namespace savejson::player_use;

namespace {

const char* const kFriends = "friend";

std::string raidSection(int raid)
{
    char buf[32];
    std::snprintf(buf, sizeof(buf), "raid_friend_%d", raid);
    return buf;
}

// One "favorite" key for two flags: 2 favourite, else 0 new, else 1.
int encodeFavorite(const savemonsterdata& m)
{
    if (m.favorite) {
        return 2;
    }
    return m.getnew ? 0 : 1;
}

} // namespace

void KvSaveDataManager::initFriendData(SaveFriendData* data)
{
    initPlayerData(data);
    initMonsterData(&data->leader);
}

bool KvSaveDataManager::getFriendData(const std::string& key, SaveFriendData* data, bool recompute)
{
    return readFriend(kFriends, key, data, recompute, false);
}

bool KvSaveDataManager::getFriendData(const std::string& key, const std::string& sectionName, SaveFriendData* data,
                                      bool recompute)
{
    return readFriend(sectionName, key, data, recompute, true);
}

bool KvSaveDataManager::getRaidFriendData(const std::string& key, int raid, SaveFriendData* data)
{
    return getFriendData(key, raidSection(raid), data, true);
}

bool KvSaveDataManager::readFriend(const std::string& sectionName, const std::string& key, SaveFriendData* data,
                                   bool recompute, bool withSection)
{
    initFriendData(data);
    const picojson::object* e = entry(sectionName, key);
    if (!e) {
        return false;
    }
    savejson::readFields(*e, *data, savejson::playerFields(), kFriendRead | (withSection ? kWithSection : kNoSection));
    if (data->fstone < 1) {
        data->fstone = 0;
    }
    data->sum_of_money_copy = data->sum_of_money;
    if (data->usrId < 0) {
        return false;
    }

    static const picojson::object kNoLeader;
    const picojson::value* leaderValue = savejson::find(*e, "leader");
    const picojson::object& leader =
        leaderValue && leaderValue->is<picojson::object>() ? leaderValue->get<picojson::object>() : kNoLeader;
    savemonsterdata& m = data->leader;
    savejson::readFields(leader, m, savemonster::fields(), savemonster::kFriendRead);
    int favorite = savejson::intAt(leader, "favorite");
    m.favorite = favorite == 2;
    m.getnew = favorite == 0;

    MasterMonsterData master;
    KvMasterDataManager::sharedMasterDataManager()->getMonsterData(m.serialid, &master);
    std::string nick = savejson::toString(savejson::find(leader, "nick_name"));
    m.nick_name = nick.empty() ? master.name : nick;
    m.name = m.nick_name;
    m.type = master.type;
    m.resistance_id = master.resistance_id;
    savemonster::readSkills(leader, m);
    if (recompute) {
        savemonster::rebuildStats(master, m);
        m.atk_kind = master.attack_kind;
        m.size = master.size;
        savemonster::rebuildProperties(master, m);
        setFriendMonsterData(key, sectionName, &m);
    } else {
        savejson::readFields(leader, m, savemonster::fields(), savemonster::kStored);
        savemonster::readProperties(leader, m);
    }
    m.isHelper = true;
    return true;
}

bool KvSaveDataManager::getRaidFriendDataAvg(int friendId, const std::string& key, int raid, SaveFriendData* data)
{
    SavePlayerData player;
    getPlayerData(&player);
    SavePartyData party;
    getPartyDataFromSlotId(player.teamSlot, &party);
    int cap = computeSupporterLevelMax(&party);
    getRaidFriendData(key, raid, data);
    // An empty party has no average to hold the helper to.
    if (cap > 0 && cap < data->leader.lv) {
        data->leader.lv = cap;
        setRaidFriendData(friendId, raid, data);
    }
    return getRaidFriendData(key, raid, data);
}

bool KvSaveDataManager::setFriendData(int friendId, const SaveFriendData* data)
{
    return writeFriend(kFriends, friendId, data, true);
}

bool KvSaveDataManager::setRaidFriendData(int friendId, int raid, const SaveFriendData* data)
{
    return writeFriend(raidSection(raid), friendId, data, false);
}

bool KvSaveDataManager::writeFriend(const std::string& sectionName, int friendId, const SaveFriendData* data,
                                    bool withSpeed)
{
    picojson::object player;
    savejson::writeFields(*data, savejson::playerFields(), player, kFriendWrite | (withSpeed ? kNoSection : 0u));
    picojson::object& friends = sectionForWrite(sectionName);
    std::string key = savejson::keyD(friendId);
    if (friends.count(key) == 0) {
        player["leader"] = picojson::value(picojson::object());
    }
    friends[key] = picojson::value(std::move(player));
    return setFriendMonsterData(key, sectionName, &data->leader);
}

bool KvSaveDataManager::setFriendMonsterData(const std::string& key, const savemonsterdata* leader)
{
    return setFriendMonsterData(key, kFriends, leader);
}

bool KvSaveDataManager::setFriendMonsterData(const std::string& key, const std::string& sectionName,
                                             const savemonsterdata* leader)
{
    picojson::object* friends = section(sectionName);
    auto it = friends ? friends->find(key) : picojson::object::iterator();
    if (!friends || it == friends->end() || !it->second.is<picojson::object>()) {
        return false;  // only an existing friend gets a leader
    }
    picojson::object e;
    savejson::writeFields(*leader, savemonster::fields(), e, savemonster::kFriendWrite);
    savemonster::writeSkills(*leader, e);
    savemonster::writeProperties(*leader, e);
    e["favorite"] = savejson::number(encodeFavorite(*leader));
    it->second.get<picojson::object>()["leader"] = picojson::value(std::move(e));
    return true;
}

bool KvSaveDataManager::getFriendList(picojson::object& out)
{
    picojson::object* friends = section(kFriends);
    if (!friends) {
        return false;
    }
    out = *friends;
    return true;
}
