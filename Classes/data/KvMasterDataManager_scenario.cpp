// Quests, areas, enemies, staging, release conditions, hints and the raid and caravan event
// tables ("scenario" tables, and the quest items of "character").
#include "data/KvMasterDataManager.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <set>

#include "common/KvCommon.h"
#include "data/GuerrillaQuestList.h"
#include "data/MapMessage.h"
#include "data/MasterAreaBgData.h"
#include "data/MasterAreaData.h"
#include "data/MasterBattlePattenData.h"
#include "data/MasterDirectData.h"
#include "data/MasterDirectSetData.h"
#include "data/MasterEnemyData.h"
#include "data/MasterEnemyGroupData.h"
#include "data/MasterEnemySkillData.h"
#include "data/MasterExtraQuestData.h"
#include "data/MasterLocationData.h"
#include "data/MasterQuestData.h"
#include "data/MasterQuestItemData.h"
#include "data/MasterQuestReleaseAreaData.h"
#include "data/MasterQuestTreasureData.h"
#include "data/MasterRaidOption.h"
#include "data/MasterRaidQuestStatus.h"
#include "data/MasterRaidSchedule.h"
#include "data/MasterRankReleaseAreaData.h"
#include "data/MasterSpecialAreaData.h"
#include "data/MasterSpecialBattlePattenData.h"
#include "data/MasterSpecialEnemyData.h"
#include "data/MasterSpecialQuestData.h"
#include "data/TipsMessage.h"
#include "engine/base/CCClock.h"

namespace {

// The world whose areas open by weekday, guerrilla period or dates.
const int kEventWorld = 2;
const int kCaravanWorld = 5;

// Stored texts write a line break as backslash and n.
std::string unescapeLineBreaks(std::string text)
{
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) {
        text.replace(at, 2, "\n");
    }
    return text;
}

// "%Y/%m/%d %H:%M:%S" as local time (no daylight saving); false when the text is not one.
bool parseLocalTime(const std::string& text, int64_t* out)
{
    std::tm t{};
    int n = std::sscanf(text.c_str(), "%d/%d/%d %d:%d:%d", &t.tm_year, &t.tm_mon, &t.tm_mday, &t.tm_hour, &t.tm_min,
                        &t.tm_sec);
    if (n != 6) {
        return false;
    }
    t.tm_year -= 1900;
    t.tm_mon -= 1;
    t.tm_isdst = 0;
    *out = static_cast<int64_t>(engine::Clock::makeTime(t));
    return true;
}

bool isGuerrillaRunning(int areaId, int64_t now)
{
    for (const GuerrillaQuestData& g : GuerrillaQuestList::guerrillaList) {
        if (g.area_id == areaId && g.commence_date <= now && g.complete_date >= now) {
            return true;
        }
    }
    return false;
}

// An area of the event world is listed by its open condition.
bool isEventAreaOpen(const MasterAreaData& area, int64_t now, int weekday)
{
    switch (area.open_condition) {
    case 0:  // open_value 1 to 6 Monday to Saturday, 7 Sunday, 8 the weekend, others every day
        if (area.open_value >= 1 && area.open_value <= 6) {
            return area.open_value == weekday;
        }
        if (area.open_value == 7) {
            return weekday == 0;
        }
        if (area.open_value == 8) {
            return weekday == 0 || weekday == 6;
        }
        return true;
    case 1:
        return isGuerrillaRunning(area.id, now);
    case 2:
        return true;
    default: {
        if (area.start_time == "null" || area.end_time == "null") {
            return true;
        }
        int64_t start = 0;
        int64_t end = 0;
        // A date that does not read cannot show the area open.
        return parseLocalTime(area.start_time, &start) && parseLocalTime(area.end_time, &end) && start <= now &&
               now <= end;
    }
    }
}

} // namespace

// ---------------------------------------------------------------------------
// Quests and areas

bool KvMasterDataManager::getQuestData(const char* id, MasterQuestData* data)
{
    const picojson::object* row = id != nullptr && data != nullptr ? findRow("scenario", "quest_data", id) : nullptr;
    if (row == nullptr) {
        return false;
    }
    masterdata::readFields(*row, *data, MasterQuestData::fields());
    data->id = masterdata::keyNumber(id);
    const picojson::value* boss = masterdata::find(*row, "boss_battle_bg_image");
    data->boss_battle_bg_image = masterdata::isString(boss) ? masterdata::toString(boss) : data->battle_bg_image;
    std::string floor = masterdata::stringAt(*row, "floor_name");
    data->floor_name = floor == "null" ? "" : floor;
    return true;
}

bool KvMasterDataManager::getQuestData(int questId, MasterQuestData* data)
{
    return getQuestData(std::to_string(questId).c_str(), data);
}

bool KvMasterDataManager::getAreaData(const char* id, MasterAreaData* data)
{
    if (!readRow("scenario", "area_data", id, data)) {
        return false;
    }
    data->id = masterdata::keyNumber(id);
    return true;
}

bool KvMasterDataManager::getAreaData(int areaId, MasterAreaData* data)
{
    const picojson::object* row = data != nullptr ? findRow("scenario", "area_data", std::to_string(areaId)) : nullptr;
    if (row == nullptr) {
        return false;
    }
    masterdata::readFields(*row, *data, MasterAreaData::fields());
    data->id = areaId;
    const picojson::value* no = masterdata::find(*row, "area_no");
    data->area_no = masterdata::isNumber(no) ? masterdata::toInt(no) : -1;
    return true;
}

std::vector<MasterAreaData> KvMasterDataManager::getCurrentOpenedAreaDatas(int worldId)
{
    std::set<int> ids;  // ascending, each area once
    forEachRow("scenario", "area_data", [&](const std::string& key, const picojson::object&) {
        ids.insert(masterdata::keyNumber(key));
        return false;
    });
    int64_t now = KvCommon::getServerClock();
    int weekday = engine::Clock::localTime(static_cast<time_t>(now)).tm_wday;
    std::vector<MasterAreaData> opened;
    for (int id : ids) {
        MasterAreaData area;
        if (!getAreaData(id, &area) || area.world_id != worldId) {
            continue;
        }
        if (area.world_id != kEventWorld || isEventAreaOpen(area, now, weekday)) {
            opened.push_back(area);
        }
    }
    return opened;
}

bool KvMasterDataManager::getAreaBgData(const char* id, MasterAreaBgData* data)
{
    return readRow("scenario", "area_bg_data", id, data);
}

bool KvMasterDataManager::getAreaBgDataFromIndex(int index, MasterAreaBgData* data)
{
    const auto* entry = masterdata::nthEntry(findTable("scenario", "area_bg_data"), index);
    return entry != nullptr && getAreaBgData(entry->first.c_str(), data);
}

bool KvMasterDataManager::getLocationData(const char* id, MasterLocationData* data)
{
    return readRowOrShow("scenario", "location_data", id, data, "getLocationData");
}

bool KvMasterDataManager::getTreasureData(const char* id, MasterQuestTreasureData* data)
{
    return readRow("scenario", "treasure_data", id, data);
}

// ---------------------------------------------------------------------------
// Enemies and battles

bool KvMasterDataManager::getEnemyData(int enemyId, MasterEnemyData* data)
{
    return readRow("scenario", "enemy_data", std::to_string(enemyId), data);
}

bool KvMasterDataManager::getEnemyGroupData(int groupId, MasterEnemyGroupData* data)
{
    return readRow("scenario", "group_data", std::to_string(groupId), data);
}

bool KvMasterDataManager::getEnemySkillData(const char* id, MasterEnemySkillData* data)
{
    return readRowOrShow("scenario", "enemy_skill_data", id, data, "getQuestEnemySkillData");
}

bool KvMasterDataManager::getBattlePatternData(const char* id, MasterBattlePattenData* data)
{
    return readRow("scenario", "battle_pattern", id, data);
}

bool KvMasterDataManager::selectPattern(const char* table, int group, std::string* out) const
{
    // Probabilities are in 1/100000 of the group's rows; the first row whose running sum
    // reaches the draw is chosen.
    int r = KvCommon::getRandValue(0, 99999);
    int64_t sum = 0;
    forEachRow("scenario", table, [&](const std::string& key, const picojson::object& row) {
        if (masterdata::intAt(row, "group") != group) {
            return false;
        }
        sum += masterdata::intAt(row, "probability");
        if (sum < r) {
            return false;
        }
        if (out != nullptr) {
            *out = key;
        }
        return true;
    });
    return true;
}

bool KvMasterDataManager::randSelectBattlePatternData(int group, std::string* out)
{
    return selectPattern("battle_pattern", group, out);
}

picojson::object KvMasterDataManager::getBattlePatternDataFromGroupId(int group)
{
    picojson::object patterns;
    forEachRow("scenario", "battle_pattern", [&](const std::string& key, const picojson::object& row) {
        if (masterdata::intAt(row, "group") != group) {
            return false;
        }
        picojson::object enemies;
        for (const char* slot : {"enemy_01", "enemy_02", "enemy_03", "enemy_04", "enemy_05"}) {
            auto found = row.find(slot);
            if (found == row.end() || !found->second.is<std::string>()) {
                continue;
            }
            const std::string& id = found->second.get<std::string>();
            if (id.empty() || id == "0") {
                continue;
            }
            MasterEnemyData enemy;
            getEnemyData(std::atoi(id.c_str()), &enemy);
            picojson::object entry;
            entry["enemy_id"] = picojson::value(id);
            entry["name"] = picojson::value(enemy.enemy_name);
            enemies[slot] = picojson::value(entry);
        }
        patterns[key] = picojson::value(enemies);
        return false;
    });
    return patterns;
}

bool KvMasterDataManager::getSpecialAreaData(const char* id, MasterSpecialAreaData* data)
{
    return readRow("scenario", "special_area_data", id, data);
}

bool KvMasterDataManager::getSpecialQuestData(const char* id, MasterSpecialQuestData* data)
{
    return readRow("scenario", "special_quest_data", id, data);
}

bool KvMasterDataManager::getSpecialEnemyData(const char* id, MasterSpecialEnemyData* data)
{
    return readRow("scenario", "special_enemy_data", id, data);
}

bool KvMasterDataManager::getSpecialBattlePatternData(const char* id, MasterSpecialBattlePattenData* data)
{
    return readRow("scenario", "special_battle_pattern", id, data);
}

bool KvMasterDataManager::randSelectSpecialBattlePatternData(int group, std::string* out)
{
    return selectPattern("special_battle_pattern", group, out);
}

// ---------------------------------------------------------------------------
// Staging, magic maps and release conditions

bool KvMasterDataManager::getDirectSetData(const char* id, MasterDirectSetData* data)
{
    return readRowOrShow("scenario", "direct_set_data", id, data, "getDirectSetData");
}

bool KvMasterDataManager::getDirectData(const char* id, MasterDirectData* data)
{
    return readRowOrShow("scenario", "direct_data", id, data, "getDirectData");
}

bool KvMasterDataManager::getExtraQuestData(int extraId, MasterExtraQuestData* data)
{
    return readRow("scenario", "extra_data", std::to_string(extraId), data);
}

bool KvMasterDataManager::getQuestReleaseAreaData(const char* id, MasterQuestReleaseAreaData* data)
{
    return readRow("scenario", "quest_release_area", id, data);
}

bool KvMasterDataManager::getRankReleaseAreaData(const char* id, MasterRankReleaseAreaData* data)
{
    return readRow("scenario", "rank_release_area", id, data);
}

bool KvMasterDataManager::getRankReleaseAreaData(int rank, MasterRankReleaseAreaData* data)
{
    char id[32];
    std::snprintf(id, sizeof id, "%s%06d", "RR", rank);
    return getRankReleaseAreaData(id, data);
}

bool KvMasterDataManager::getNextRankReleaseAreaData(int rank, MasterRankReleaseAreaData* data)
{
    // The six-digit ranks in the keys make key order rank order.
    bool found = false;
    forEachRow("scenario", "rank_release_area", [&](const std::string&, const picojson::object& row) {
        if (data == nullptr || masterdata::intAt(row, "release_rank") <= rank) {
            return false;
        }
        masterdata::readFields(row, *data, MasterRankReleaseAreaData::fields());
        found = true;
        return true;
    });
    return found;
}

bool KvMasterDataManager::getQuestItemData(int id, MasterQuestItemData* data)
{
    if (data == nullptr) {
        return false;
    }
    *data = MasterQuestItemData();
    data->id = id;
    return readRow("character", "quest_item_data", std::to_string(id), data);
}

// ---------------------------------------------------------------------------
// Hints and map talk

bool KvMasterDataManager::getTipsData(const char* id, TipsMessage* data)
{
    const picojson::object* row = id != nullptr && data != nullptr ? findRow("scenario", "retire_hint", id) : nullptr;
    if (row == nullptr) {
        return false;
    }
    data->id = masterdata::keyNumber(id);
    data->title = masterdata::stringAt(*row, "title");
    data->message = unescapeLineBreaks(masterdata::stringAt(*row, "message"));
    return true;
}

int KvMasterDataManager::getTipsDataNum()
{
    return rowCount("scenario", "retire_hint");
}

bool KvMasterDataManager::getMapTalkData(const char* id, MapMessage* data)
{
    const picojson::object* row = id != nullptr && data != nullptr ? findRow("scenario", "mapTalk", id) : nullptr;
    if (row == nullptr) {
        return false;
    }
    data->id = masterdata::keyNumber(id);
    data->message = unescapeLineBreaks(masterdata::stringAt(*row, "message"));
    return true;
}

// ---------------------------------------------------------------------------
// Raid and caravan events

bool KvMasterDataManager::isCaravanQuestDungeonAreaID(int areaId)
{
    bool found = false;
    forEachRow("scenario", "area_data", [&](const std::string& key, const picojson::object& row) {
        found = masterdata::intAt(row, "world_id") == kCaravanWorld && masterdata::keyNumber(key) == areaId;
        return found;
    });
    return found;
}

bool KvMasterDataManager::getRaidSheduleByRaidBattleAreaID(int raidBattleAreaId, MasterRaidSchedule& data)
{
    return readFirstRowWhere("scenario", "events/caravan_quest_schedule", "raid_battle_area_id", raidBattleAreaId, &data);
}

bool KvMasterDataManager::getRaidShedule(int areaId, MasterRaidSchedule& data)
{
    return readFirstRowWhere("scenario", "events/caravan_quest_schedule", "area_id", areaId, &data);
}

bool KvMasterDataManager::getRaidOpenAnimSound(int eventId, int id, bool stormed, std::string& out)
{
    const picojson::object* row =
        findRow("scenario", "events/raid_openanim_sound_" + std::to_string(eventId), std::to_string(id));
    if (row == nullptr) {
        return false;
    }
    out = masterdata::stringAt(*row, stormed ? "stormed_sound" : "sound");
    return true;
}

void KvMasterDataManager::getRaidOption(int eventId, MasterRaidOption& data)
{
    forEachRow("scenario", "events/raid_event_option_" + std::to_string(eventId),
               [&](const std::string&, const picojson::object& row) {
                   masterdata::readFields(row, data, MasterRaidOption::fields());
                   return false;
               });
}

int KvMasterDataManager::getRaidQuestUseItemID(int eventId)
{
    MasterRaidOption option;
    getRaidOption(eventId, option);
    return option.event_item_id;
}

bool KvMasterDataManager::getRaidQuestStatus(int questId, int eventId, MasterRaidQuestStatus& data)
{
    if (!readFirstRowWhere("scenario", "events/raid_quest_status_" + std::to_string(eventId), "quest_id", questId,
                           &data)) {
        return false;
    }
    data.quest_id = questId;
    return true;
}

float KvMasterDataManager::getRaidTensionData(int eventId, int tension)
{
    float rate = 1.f;
    forEachRow("scenario", "events/raid_tension_" + std::to_string(eventId),
               [&](const std::string&, const picojson::object& row) {
                   if (masterdata::intAt(row, "tension") != tension) {
                       return false;
                   }
                   rate = masterdata::toFloat(masterdata::find(row, "num"));
                   return true;
               });
    return rate;
}

bool KvMasterDataManager::getRaidEnemyData(int, int, MasterEnemyData*)
{
    return true;
}
