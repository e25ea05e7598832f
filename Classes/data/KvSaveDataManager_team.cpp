// Party and team slots and the AI settings of the PvP parties.

#include <cmath>

#include "data/KvSaveDataManager.h"
#include "data/SaveDataJson.h"

namespace {

const char* const kSlotKeys[5] = {"leader", "member1", "member2", "member3", "member4"};
const char* const kDefaultSlot = "0000";

// The five places of a slot entry (team or party record); an absent place is empty (-1).
template <class S>
void readPlaces(const picojson::object& e, S* data)
{
    int* places[5] = {&data->leader, &data->member1, &data->member2, &data->member3, &data->member4};
    for (int i = 0; i < 5; ++i) {
        *places[i] = savejson::intAt(e, kSlotKeys[i], -1);
    }
}

template <class S>
picojson::value slotEntry(const S* data)
{
    const int places[5] = {data->leader, data->member1, data->member2, data->member3, data->member4};
    picojson::object e;
    for (int i = 0; i < 5; ++i) {
        e[kSlotKeys[i]] = savejson::number(places[i]);
    }
    return picojson::value(std::move(e));
}

} // namespace

// ---- Teams ----

bool KvSaveDataManager::getTeamData(const std::string& key, SaveTeamData* data)
{
    *data = SaveTeamData();
    const picojson::object* e = entry("team", key);
    if (!e) {
        return false;
    }
    readPlaces(*e, data);
    return true;
}

bool KvSaveDataManager::getTeamData(SaveTeamData* data)
{
    return getTeamData(kDefaultSlot, data);
}

bool KvSaveDataManager::setTeamData(const std::string& key, const SaveTeamData* data)
{
    sectionForWrite("team")[key] = slotEntry(data);
    return true;
}

bool KvSaveDataManager::setTeamData(const SaveTeamData* data)
{
    return setTeamData(kDefaultSlot, data);
}

bool KvSaveDataManager::getTeamDataFromSlotId(int slot, SaveTeamData* data)
{
    return getTeamData(savejson::key4(slot), data);
}

bool KvSaveDataManager::setTeamDataFromSlotId(int slot, const SaveTeamData* data)
{
    return setTeamData(savejson::key4(slot), data);
}

// ---- Parties ----

bool KvSaveDataManager::getPartyDataMemberFromSlotId(int slot, SavePartyData* data)
{
    *data = SavePartyData();
    const picojson::object* e = entry("team", savejson::key4(slot));
    if (!e) {
        return false;
    }
    readPlaces(*e, data);
    return true;
}

bool KvSaveDataManager::getPartyData(const std::string& key, SavePartyData* data)
{
    *data = SavePartyData();
    const picojson::object* e = entry("team", key);
    if (!e) {
        return false;
    }
    readPlaces(*e, data);
    for (int i = 0; i < 6; ++i) {
        int id = data->place(i);
        if (id == -1) {
            continue;
        }
        savemonsterdata m;
        getMonsterDataFromInventoryId(id, &m);
        data->hp += m.now_hp;
        data->mp += m.now_mp;
        data->attack += m.atk;
        data->defence += m.def;
        data->speed += m.spd;
    }
    return true;
}

bool KvSaveDataManager::getPartyData(SavePartyData* data)
{
    return getPartyData(kDefaultSlot, data);
}

bool KvSaveDataManager::getPartyDataFromSlotId(int slot, SavePartyData* data)
{
    return getPartyData(savejson::key4(slot), data);
}

bool KvSaveDataManager::setPartyData(const std::string& key, const SavePartyData* data)
{
    sectionForWrite("team")[key] = slotEntry(data);
    return true;
}

bool KvSaveDataManager::setPartyData(const SavePartyData* data)
{
    return setPartyData(kDefaultSlot, data);
}

bool KvSaveDataManager::setPartyDataFromSlotId(int slot, const SavePartyData* data)
{
    return setPartyData(savejson::key4(slot), data);
}

int KvSaveDataManager::computeSupporterLevelMax(const SavePartyData* party)
{
    int sum = 0;
    int count = 0;
    for (int i = 0; i < 6; ++i) {
        int id = party->place(i);
        if (id == -1) {
            continue;
        }
        savemonsterdata m;
        getMonsterDataFromInventoryId(id, &m);
        sum += m.lv;
        ++count;
    }
    return count == 0 ? 0 : static_cast<int>(std::ceil(static_cast<float>(sum) / static_cast<float>(count)));
}

// ---- PvP parties ----

void KvSaveDataManager::initPvpTeamData(SavePvpTeamData* data)
{
    for (savemonsterdata& m : data->members) {
        m.init();
    }
    data->leaderAI = 5;
    for (int& ai : data->memberAI) {
        ai = 5;
    }
}

bool KvSaveDataManager::getPvpTeamData(const std::string& key, SavePvpTeamData* data)
{
    initPvpTeamData(data);
    const picojson::object* e = entry("pvpteam", key);
    if (!e) {
        return false;
    }
    data->leaderAI = savejson::intAt(*e, "leaderAI");
    const char* const keys[4] = {"memberAI01", "memberAI02", "memberAI03", "memberAI04"};
    for (int i = 0; i < 4; ++i) {
        data->memberAI[i] = savejson::intAt(*e, keys[i]);
    }
    return true;
}

bool KvSaveDataManager::getPvpTeamData(SavePvpTeamData*) { return true; }
bool KvSaveDataManager::getPvpTeamDataFromSlotId(int, SavePvpTeamData*) { return true; }
bool KvSaveDataManager::setPvpTeamData(const std::string&, const SavePvpTeamData*) { return true; }
bool KvSaveDataManager::setPvpTeamData(const SavePvpTeamData*) { return true; }
bool KvSaveDataManager::setPvpTeamDataFromSlotId(int, const SavePvpTeamData*) { return true; }
