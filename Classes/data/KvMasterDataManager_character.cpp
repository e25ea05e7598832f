// Monsters, characters and their growth records ("character" tables).
#include "data/KvMasterDataManager.h"

#include <algorithm>

#include "common/CCLocalizedString.h"
#include "common/KvCommon.h"
#include "data/MasterCharacterData.h"
#include "data/MasterCompositionData.h"
#include "data/MasterMonsterData.h"
#include "data/MasterProductionData.h"
#include "data/MasterStepUpData.h"
#include "data/MasterTransmigrationData.h"
#include "data/MasterTransmigrationSkillData.h"
#include "data/MasterUltimateCompositionData.h"
#include "data/MasterVoiceSetData.h"

namespace {

// Catalogue ids of this range are variants of a lower monster of the same "no".
const int kVariantIdFirst = 200000000;
const int kVariantIdLast = 209999999;

// "region_1" 1 to 5 sets bits 0 to 4, "region_2" 1 to 5 bits 5 to 9; other values none.
int regionBits(int region, int firstBit)
{
    return region >= 1 && region <= 5 ? 1 << (firstBit + region - 1) : 0;
}

} // namespace

bool KvMasterDataManager::getMonsterData(int monsterId, MasterMonsterData* data)
{
    // The nine-digit ids read the same under "%d" and "%09d"; the key that was found is read.
    if (data == nullptr) {
        return false;
    }
    auto cached = m_monsterRows.find(monsterId);
    if (cached == m_monsterRows.end()) {
        MonsterRow read;
        if (const picojson::object* row = findRow("character", "monster_data", std::to_string(monsterId))) {
            read.found = true;
            masterdata::readRow(*row, MasterMonsterData::fields(), read.row);
        }
        cached = m_monsterRows.emplace(monsterId, std::move(read)).first;
    }
    if (!cached->second.found) {
        return false;
    }
    // Every member but the id is a field.
    masterdata::copyRow(cached->second.row, *data, MasterMonsterData::fields());
    data->id = monsterId;
    return true;
}

int KvMasterDataManager::getMonsterDataRawNo(int monsterId)
{
    const picojson::object* row = findRow("character", "monster_data", std::to_string(monsterId));
    return row != nullptr ? masterdata::intAt(*row, "no") : monsterId;
}

int KvMasterDataManager::getMonsterDataNo(int monsterId)
{
    if (monsterId < kVariantIdFirst || monsterId > kVariantIdLast) {
        return monsterId;
    }
    const picojson::object* self = findRow("character", "monster_data", std::to_string(monsterId));
    if (self == nullptr) {
        return monsterId;
    }
    int no = masterdata::intAt(*self, "no");
    int result = monsterId;
    forEachRow("character", "monster_data", [&](const std::string& key, const picojson::object& row) {
        if (masterdata::intAt(row, "no") != no) {
            return false;
        }
        result = masterdata::keyNumber(key);
        return true;
    });
    return result;
}

std::string KvMasterDataManager::getMonsterTypeName(int type)
{
    if (type < 1 || type > 9) {
        return "";
    }
    std::string key = "GLOBAL_" + std::to_string(41 + type) + "_0";
    return CCLocalizedString(key.c_str(), "");
}

std::string KvMasterDataManager::getMonsterTypeIcon(int type)
{
    return "images/icon/status/type_" + std::to_string(std::max(type, 1)) + ".png";
}

bool KvMasterDataManager::getCharacterData(const char* id, MasterCharacterData* data)
{
    const picojson::object* row = id != nullptr && data != nullptr ? findRow("character", "character_data", id) : nullptr;
    if (row == nullptr) {
        return false;
    }
    masterdata::readFields(*row, *data, MasterCharacterData::fields());
    data->regions = regionBits(masterdata::intAt(*row, "region_1"), 0) | regionBits(masterdata::intAt(*row, "region_2"), 5);
    return true;
}

bool KvMasterDataManager::getVoiceSetData(const char* id, MasterVoiceSetData* data)
{
    return readRow("character", "voice_set_data", id, data);
}

bool KvMasterDataManager::getProductionData(const char* id, MasterProductionData* data)
{
    return readRow("character", "production_data", id, data);
}

bool KvMasterDataManager::getCompositionData(const char* id, MasterCompositionData* data)
{
    return readRow("character", "composition", id, data);
}

bool KvMasterDataManager::getUltimateCompositionData(const char* id, MasterUltimateCompositionData* data)
{
    return readRow("character", "ultimate_composition", id, data);
}

bool KvMasterDataManager::getTransmigrationData(int id, MasterTransmigrationData* data)
{
    return readRow("character", "transmigration_data", std::to_string(id), data);
}

bool KvMasterDataManager::getTransmigrationSkillData(int id, MasterTransmigrationSkillData* data)
{
    return readRow("character", "transmigration_skill_data", std::to_string(id), data);
}

int KvMasterDataManager::getTransmigrationSkillLowerData(int id)
{
    int lower = -1;
    forEachRow("character", "transmigration_data", [&](const std::string& key, const picojson::object& row) {
        if (masterdata::intAt(row, "trans_id") == id) {
            lower = masterdata::keyNumber(key);
        }
        return false;
    });
    return lower;
}

bool KvMasterDataManager::getStepUpData(int id, MasterStepUpData* data)
{
    const picojson::object* row = data != nullptr ? findRow("character", "power_up_data", std::to_string(id)) : nullptr;
    if (row == nullptr) {
        return false;
    }
    data->id = id;
    // The server writes the factor after one letter ("x1.5").
    data->power_adjust = KvCommon::convertFloatingPointFloat(masterdata::stringAt(*row, "power_adjust"));
    return true;
}

bool KvMasterDataManager::checkIgnoreStepUpData(int monsterId)
{
    return hasRow("character", "power_up_ignore_data", std::to_string(monsterId));
}
