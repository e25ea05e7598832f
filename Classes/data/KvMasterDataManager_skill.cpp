// Skills, attributes, resistances, properties and conditions ("character" tables), read by the
// battle engine and the status views.
#include "data/KvMasterDataManager.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "data/MasterConditionCancelData.h"
#include "data/MasterConditionData.h"
#include "data/MasterConditionMessageData.h"
#include "data/MasterConditionNaturalCancelData.h"
#include "data/MasterLeaderSkillData.h"
#include "data/MasterPropertyData.h"
#include "data/MasterSkillAttributeData.h"
#include "data/MasterSkillAttributeResistanceData.h"
#include "data/MasterSkillAttributeResistancePatternData.h"
#include "data/MasterSkillData.h"
#include "data/MasterSkillMessageData.h"
#include "data/MasterSpecialAttackSkillData.h"

namespace {

// The keys "<prefix>0", "<prefix>1" ... made so far, kept: lookups ask for them again and again.
std::vector<std::string>& numberedKeys(const std::string& prefix)
{
    thread_local std::map<std::string, std::vector<std::string>> made;
    return made[prefix];
}

// "<prefix><n>" for n = first, first + 1 ... up to the first key missing, at most max keys.
template <class Visit>
void forNumberedKeys(const picojson::object& row, const std::string& prefix, int first, int max, Visit visit)
{
    std::vector<std::string>& keys = numberedKeys(prefix);
    for (int n = first; n < first + max; ++n) {
        while (keys.size() <= static_cast<size_t>(n)) {
            keys.push_back(prefix + std::to_string(keys.size()));
        }
        const picojson::value* v = masterdata::find(row, keys[static_cast<size_t>(n)]);
        if (v == nullptr) {
            return;
        }
        visit(n, v);
    }
}

const int kUnbounded = 1 << 20;

std::vector<int> numberedInts(const picojson::object& row, const std::string& prefix)
{
    std::vector<int> out;
    forNumberedKeys(row, prefix, 1, kUnbounded, [&](int, const picojson::value* v) { out.push_back(masterdata::toInt(v)); });
    return out;
}

} // namespace

bool KvMasterDataManager::getSkillData(int skillId, MasterSkillData* data)
{
    if (data == nullptr) {
        return false;
    }
    initSkillData(data);
    const picojson::object* row = findRow("character", "skill_data", std::to_string(skillId));
    if (row == nullptr) {
        return false;
    }
    data->id = skillId;
    // The id's class and group digits go through single precision, as the battle engine has
    // always read them (199999999 reads as class 20, group 0).
    float x = static_cast<float>(skillId);
    data->id_class = static_cast<int>(std::floor(x / 10000000.f));
    data->id_group = static_cast<int>(std::floor(x / 100000.f)) % 100;
    masterdata::readFields(*row, *data, MasterSkillData::fields());
    forNumberedKeys(*row, "check_type_", 1, MasterSkillData::kCheckTypes, [&](int n, const picojson::value* v) {
        data->check_type[n - 1] = masterdata::isTruthy(v) ? 1 : 0;
    });
    if (data->target_select_type == 2) {
        if (data->id_group == 2) {
            data->id_group = 1;
        } else if (data->id_group == 5) {
            data->id_group = 4;
        }
    }
    return true;
}

bool KvMasterDataManager::isSkillExist(int skillId)
{
    return hasRow("character", "skill_data", std::to_string(skillId));
}

bool KvMasterDataManager::isRankUpSkillExist(int skillId)
{
    const picojson::object* row = findRow("character", "skill_data", std::to_string(skillId));
    if (row == nullptr || masterdata::find(*row, "effect_id") == nullptr) {
        return false;
    }
    return isSkillExist(masterdata::intAt(*row, "rank_up_id"));
}

int KvMasterDataManager::getOriginalId(int skillId)
{
    const picojson::object* row = findRow("character", "skill_data", std::to_string(skillId));
    if (row == nullptr || masterdata::find(*row, "effect_id") == nullptr) {
        return -1;
    }
    return masterdata::intAt(*row, "original_id");
}

bool KvMasterDataManager::getLeaderSkillData(int id, MasterLeaderSkillData* data)
{
    return readRowWithId("character", "leader_skill_data", id, data);
}

bool KvMasterDataManager::getSpecialAttackSkillData(int id, MasterSpecialAttackSkillData* data)
{
    initSpecialAttackSkillData(data);
    return readRowWithId("character", "special_attack_skill_data", id, data);
}

bool KvMasterDataManager::getSkillMessageData(int id, MasterSkillMessageData* data)
{
    initSkillMessageData(data);
    return readRowWithId("character", "skill_message_data", id, data);
}

bool KvMasterDataManager::getSkillAttributeData(int id, MasterSkillAttributeData* data)
{
    return readRowWithId("character", "attribute_data", id, data);
}

bool KvMasterDataManager::getSkillAttributeResistanceData(int id, MasterSkillAttributeResistanceData* data)
{
    initSkillAttributeResistanceData(data);
    const picojson::object* row = data != nullptr ? findRow("character", "attribute_resistance_data", std::to_string(id)) : nullptr;
    if (row == nullptr) {
        return false;
    }
    data->id = id;
    // Values past the record's 32 are left out.
    forNumberedKeys(*row, "value_resistance_", 0, MasterSkillAttributeResistanceData::kValues,
                    [&](int i, const picojson::value* v) { data->value_resistance[i] = masterdata::toInt(v); });
    return true;
}

bool KvMasterDataManager::getSkillAttributeResistancePatternData(int id, MasterSkillAttributeResistancePatternData* data)
{
    initSkillAttributeResistancePatternData(data);
    const picojson::object* row = data != nullptr ? findRow("character", "resistance_pattern_data", std::to_string(id)) : nullptr;
    if (row == nullptr) {
        return false;
    }
    data->id = id;
    // The keys of levels 6 and 7 are crossed in the table: level 6 reads "_7", level 7 "_6".
    static const int kSourceKey[MasterSkillAttributeResistancePatternData::kLevels] = {0, 1, 2, 3, 4, 5, 7, 6};
    for (int level = 0; level < MasterSkillAttributeResistancePatternData::kLevels; ++level) {
        data->value_resistance_result[level] =
            masterdata::intAt(*row, "value_resistance_result_" + std::to_string(kSourceKey[level]));
    }
    return true;
}

bool KvMasterDataManager::getPropertyData(int id, MasterPropertyData* data)
{
    initPropertyData(data);
    return readRowWithId("character", "property_data", id, data);
}

bool KvMasterDataManager::getConditionData(int id, MasterConditionData* data)
{
    initConditionData(data);
    const picojson::object* row = data != nullptr ? findRow("character", "condition_data", std::to_string(id)) : nullptr;
    if (row == nullptr) {
        return false;
    }
    data->id = id;
    masterdata::readFields(*row, *data, MasterConditionData::fields());
    data->exclude_condition_ids = numberedInts(*row, "exclude_condition_id_");
    data->cancel_condition_ids = numberedInts(*row, "cancel_condition_id_");
    return true;
}

bool KvMasterDataManager::getConditionMessageData(int id, MasterConditionMessageData* data)
{
    initConditionMessageData(data);
    return readRowWithId("character", "condition_message_data", id, data);
}

bool KvMasterDataManager::getConditionCancelData(int id, MasterConditionCancelData* data)
{
    initConditionCancelData(data);
    const picojson::object* row = data != nullptr ? findRow("character", "condition_cancel_data", std::to_string(id)) : nullptr;
    if (row == nullptr) {
        return false;
    }
    data->id = id;
    forNumberedKeys(*row, "target_condition_id_", 1, kUnbounded, [&](int, const picojson::value* v) {
        data->target_flags.push_back(masterdata::isTruthy(v) ? 1 : 0);
    });
    return true;
}

bool KvMasterDataManager::getConditionNaturalCancelData(int cancelType, int passedTurn, MasterConditionNaturalCancelData* data)
{
    initConditionNaturalCancelData(data);
    bool found = false;
    forEachRow("character", "condition_natural_cancel_data", [&](const std::string&, const picojson::object& row) {
        if (data == nullptr || masterdata::intAt(row, "cancel_type") != cancelType ||
            masterdata::intAt(row, "passed_turn") != passedTurn) {
            return false;
        }
        masterdata::readFields(row, *data, MasterConditionNaturalCancelData::fields());
        found = true;
        return true;
    });
    return found;
}

// ---------------------------------------------------------------------------
// The resets, also used by the battle engine on records it fills itself.

void KvMasterDataManager::initSkillData(MasterSkillData* data)
{
    reset(data);
}

void KvMasterDataManager::initSpecialAttackSkillData(MasterSpecialAttackSkillData* data)
{
    reset(data);
}

void KvMasterDataManager::initSkillMessageData(MasterSkillMessageData* data)
{
    reset(data);
}

void KvMasterDataManager::initSkillAttributeResistanceData(MasterSkillAttributeResistanceData* data)
{
    reset(data);
}

void KvMasterDataManager::initSkillAttributeResistancePatternData(MasterSkillAttributeResistancePatternData* data)
{
    reset(data);
}

void KvMasterDataManager::initPropertyData(MasterPropertyData* data)
{
    reset(data);
}

void KvMasterDataManager::initConditionData(MasterConditionData* data)
{
    reset(data);
}

void KvMasterDataManager::initConditionMessageData(MasterConditionMessageData* data)
{
    reset(data);
}

void KvMasterDataManager::initConditionCancelData(MasterConditionCancelData* data)
{
    reset(data);
}

void KvMasterDataManager::initConditionNaturalCancelData(MasterConditionNaturalCancelData* data)
{
    reset(data);
}
