#include "data/GachaResultData.h"

#include <cstdlib>

#include "common/JsonRead.h"
#include "data/KvSaveDataManager.h"
#include "engine/base/CCLog.h"

namespace {

// A serial id given as text or as a number.
std::string serialText(const picojson::object& o)
{
    const picojson::value* v = JsonRead::get(o, "serialid");
    return v && v->is<std::string>() ? v->get<std::string>() : std::to_string(JsonRead::toInt(v));
}

} // namespace

int GachaResultData::type = -1;
int GachaResultData::count = 0;
int GachaResultData::stage = 0;
bool GachaResultData::safetyFlag = false;
bool GachaResultData::sDrowLimitedGacha = false;
std::string GachaResultData::omakeResultMessage;
std::vector<GachaCharacterData> GachaResultData::characterDataList;
std::vector<GachaItemData> GachaResultData::itemDataList;
std::vector<GachaMapData> GachaResultData::mapDataList;
std::vector<GachaBoxItemData> GachaResultData::boxItemDataList;

void GachaResultData::initGachaState(int typeIn, int countIn, int stageIn)
{
    clear();
    type = typeIn;
    count = countIn;
    stage = stageIn;
}

void GachaResultData::clear()
{
    type = -1;
    count = 0;
    characterDataList.clear();
    itemDataList.clear();
    mapDataList.clear();
    boxItemDataList.clear();
    safetyFlag = false;
}

int GachaResultData::ownedMapKey(const picojson::value& map, const std::string& name)
{
    const picojson::value* keyValue = JsonRead::get(map, "mapkeyid");
    if (!keyValue || !keyValue->is<double>() || JsonRead::toInt(keyValue) <= 0) {
        engine::Log::writef(engine::LogLevel::Warn, "gacha", "drawn map %s without a key skipped", name.c_str());
        return 0;
    }
    return JsonRead::toInt(keyValue);
}

void GachaResultData::parseMapData(std::vector<GachaMapData>& out, const picojson::object& maps)
{
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    for (const auto& member : maps) {
        const int key = ownedMapKey(member.second, member.first);
        if (key == 0) {
            continue;  // neither shown nor saved
        }
        const picojson::object& o = JsonRead::asObject(member.second);
        GachaMapData map;
        map.serialid = JsonRead::num(o, "serialid");
        map.rarity = JsonRead::num(o, "rarity");
        map.rank = JsonRead::num(o, "rank");
        map.clear_count = JsonRead::num(o, "clear_count");
        map.count = JsonRead::num(o, "count");
        map.getnew = JsonRead::num(o, "getnew");
        map.inventoryId = std::atoi(member.first.c_str());
        out.push_back(map);

        ExtraQuestData stored;
        if (!save->getExtraQuestData(key, &stored)) {
            stored = ExtraQuestData();
        }
        stored.serialid = map.serialid;
        stored.rarity = map.rarity;
        stored.getnew = map.getnew;
        stored.gettime = JsonRead::num(o, "gettime");
        stored.mapkeyid = key;
        save->setExtraQuestData(key, &stored);
    }
}

void GachaResultData::parseBoxItemData(std::vector<GachaBoxItemData>& out, const picojson::object& item)
{
    GachaBoxItemData box;
    box.type = JsonRead::num(item, "type");
    box.serialid = JsonRead::num(item, "serialid");
    box.count = JsonRead::num(item, "count");
    out.push_back(box);
}

void GachaResultData::parseCharacterData(std::vector<GachaCharacterData>& out, const picojson::object& monsters)
{
    for (const auto& member : monsters) {
        const picojson::object& o = JsonRead::asObject(member.second);
        GachaCharacterData c;
        c.inventoryId = std::atoi(member.first.c_str());
        c.serialid = serialText(o);
        c.lv = JsonRead::num(o, "lv");
        c.exp = JsonRead::num(o, "exp");
        c.skill_lv = JsonRead::num(o, "skill_lv");
        c.skill_exp = JsonRead::num(o, "skill_exp");
        c.hpPlus = JsonRead::num(o, "hpPlus");
        c.atkPlus = JsonRead::num(o, "atkPlus");
        c.healPlus = JsonRead::num(o, "healPlus");
        c.gettime = JsonRead::num(o, "gettime");
        c.favorite = JsonRead::num(o, "favorite");
        c.getnew = JsonRead::num(o, "getnew");
        out.push_back(c);
    }
}

void GachaResultData::parseItemData(std::vector<GachaItemData>& out, const picojson::object& items)
{
    for (const auto& member : items) {
        const picojson::object& o = JsonRead::asObject(member.second);
        GachaItemData item;
        item.inventoryId = std::atoi(member.first.c_str());
        item.serialid = serialText(o);
        item.gettime = JsonRead::num(o, "gettime");
        item.favorite = JsonRead::num(o, "favorite");
        item.getnew = JsonRead::num(o, "getnew");
        out.push_back(item);
    }
}

void GachaResultData::parseLibraryData(const picojson::object& library, bool monsters)
{
    KvSaveDataManager* save = KvSaveDataManager::sharedSaveDataManager();
    for (const auto& member : library) {
        int state = JsonRead::num(member.second, "state");
        SaveLibraryData entry;
        entry.state = state;
        if (monsters) {
            for (GachaCharacterData& c : characterDataList) {
                if (c.serialid == member.first) {
                    c.libraryState = state;
                    save->setMonsterLibraryData(member.first, &entry);
                    break;
                }
            }
        } else {
            for (GachaItemData& item : itemDataList) {
                if (item.serialid == member.first) {
                    item.libraryState = state;
                    save->setItemLibraryData(member.first, &entry);
                    break;
                }
            }
        }
    }
}
