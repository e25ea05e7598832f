// The monster box. A read can rebuild a monster's stats from its kind's master record; the
// rebuilt monster then replaces the stored entry.

#include <cstdlib>

#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterMonsterData.h"
#include "data/SaveDataJson.h"
#include "data/SaveMonsterFields.h"

namespace {

const char* const kSection = "monster";

std::string trimLeadingBlanks(const std::string& s)
{
    size_t at = s.find_first_not_of(" \t");
    return at == std::string::npos ? std::string() : s.substr(at);
}

} // namespace

void KvSaveDataManager::initMonsterData(savemonsterdata* data)
{
    // next_skill and its release level keep their values.
    savemonsterdata reset;
    reset.inventoryId = 0;
    reset.before_lv = 1;
    reset.battleSlot = 1;
    reset.next_skill = data->next_skill;
    reset.next_skill_release_level = data->next_skill_release_level;
    *data = reset;
}

bool KvSaveDataManager::getMonsterData(const std::string& key, savemonsterdata* data, bool recompute)
{
    initMonsterData(data);
    const picojson::object* e = entry(kSection, key);
    if (!e) {
        return false;
    }
    data->inventoryId = static_cast<int>(std::strtol(key.c_str(), nullptr, 10));
    data->nick_name = trimLeadingBlanks(savejson::toString(savejson::find(*e, "nick_name")));
    savejson::readFields(*e, *data, savemonster::fields(), savemonster::kOwnRead);
    savemonster::readSkills(*e, *data);
    data->next_skill = savejson::intAt(*e, "next_skill", -1);
    data->next_skill_release_level = savejson::intAt(*e, "next_skill_release_level", -1);
    savemonster::readSkillStates(*e, *data);

    MasterMonsterData master;
    KvMasterDataManager::sharedMasterDataManager()->getMonsterData(data->serialid, &master);
    data->type = master.type;
    if (recompute || !savejson::find(*e, "max_hp")) {
        savemonster::rebuildStats(master, *data);
        data->monsterType = master.monster_type;
        data->atk_kind = master.attack_kind;
        data->size = master.size;
        data->escape_ratio = master.escape_ratio;
        data->fellow_ratio = master.fellow_ratio;
        data->resistance_id = master.resistance_id;
        data->name = data->nick_name.empty() ? master.name : data->nick_name;
        savemonster::rebuildProperties(master, *data);
        setMonsterData(key, data);
    } else {
        savejson::readFields(*e, *data, savemonster::fields(), savemonster::kStored | savemonster::kOwnStored);
        savemonster::readProperties(*e, *data);
        // No key keeps the monster type: it is the kind's.
        data->monsterType = master.monster_type;
    }
    data->isHelper = false;
    data->friendType = 0;
    return true;
}

bool KvSaveDataManager::getMonsterDataFromInventoryId(int id, savemonsterdata* data, bool recompute)
{
    return getMonsterData(savejson::key4(id), data, recompute);
}

bool KvSaveDataManager::setMonsterData(const std::string& key, const savemonsterdata* data)
{
    picojson::object e;
    savejson::writeFields(*data, savemonster::fields(), e, savemonster::kOwnWrite);
    savemonster::writeSkills(*data, e);
    savemonster::writeSkillStates(*data, e);
    savemonster::writeProperties(*data, e);
    sectionForWrite(kSection)[key] = picojson::value(std::move(e));
    return true;
}

bool KvSaveDataManager::setMonsterDataFromInventoryId(int id, const savemonsterdata* data)
{
    return setMonsterData(savejson::key4(id), data);
}

bool KvSaveDataManager::addMonsterData(const savemonsterdata* data, int* id)
{
    int free = getEmptyMonsterInventoryId();
    setMonsterDataFromInventoryId(free, data);
    if (id) {
        *id = free;
    }
    return true;
}

bool KvSaveDataManager::removeMonsterData(const std::string& key)
{
    return eraseEntry(kSection, key);
}

bool KvSaveDataManager::removeMonsterDataFromInventoryId(int id)
{
    return eraseEntry(kSection, savejson::key4(id));
}

int KvSaveDataManager::getEmptyMonsterInventoryId()
{
    return emptyId(kSection, true);
}

int KvSaveDataManager::getMonsterDataNum()
{
    return entryCount(kSection);
}

bool KvSaveDataManager::getMonsterDataList(picojson::object& out)
{
    return copySection(kSection, out);
}

int KvSaveDataManager::getSerialIdFromInventoryId(int id)
{
    const picojson::object* e = entry(kSection, savejson::key4(id));
    return e ? savejson::intAt(*e, "serialid") : 0;
}

void KvSaveDataManager::copyMonsterData(savemonsterdata* dst, const savemonsterdata* src)
{
    dst->serialid = src->serialid;
    dst->lv = src->lv;
    dst->skill_lv = src->skill_lv;
    dst->exp = src->exp;
    dst->hpPlus = src->hpPlus;
    dst->mpPlus = src->mpPlus;
    dst->atkPlus = src->atkPlus;
    dst->defPlus = src->defPlus;
    dst->spdPlus = src->spdPlus;
    dst->intPlus = src->intPlus;
    dst->healPlus = src->healPlus;
    dst->favorite = src->favorite;
    dst->step = src->step;
    dst->max_hp = src->max_hp;
    dst->max_mp = src->max_mp;
    dst->atk = src->atk;
    dst->def = src->def;
    dst->spd = src->spd;
    dst->intelli = src->intelli;
    dst->monsterType = src->monsterType;
    for (int k = 0; k < 4; ++k) {
        dst->skill[k] = src->skill[k];
    }
}

void KvSaveDataManager::copyPvpMonsterData(savemonsterdata* dst, const savemonsterdata* src)
{
    copyMonsterData(dst, src);
    dst->name = src->nick_name.empty() ? src->name : src->nick_name;
    dst->nick_name = src->nick_name;
}

void KvSaveDataManager::CalcMonsterSkillForMail(savemonsterdata* data)
{
    MasterMonsterData master;
    KvMasterDataManager::sharedMasterDataManager()->getMonsterData(data->serialid, &master);
    const int skills[4] = {master.skill_1, master.skill_2, master.skill_3, master.skill_4};
    const int levels[4] = {master.skill_1_release_level, master.skill_2_release_level, master.skill_3_release_level,
                           master.skill_4_release_level};
    for (int k = 0; k < 4; ++k) {
        data->skill[k] = levels[k] >= 1 && levels[k] <= data->lv ? skills[k] : 0;
    }
}
