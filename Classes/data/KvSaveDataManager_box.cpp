// The player section, the character and item boxes and the libraries.

#include <cstdlib>

#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterMonsterData.h"
#include "data/SaveDataJson.h"

using savejson::Fields;
using namespace savejson::player_use;

namespace {

const Fields<SaveCharacterData>& characterFields()
{
    using R = SaveCharacterData;
    static const Fields<R> fields = {
        SAVE_FIELD(serialid), SAVE_FIELD(lv),       SAVE_FIELD(exp),      SAVE_FIELD(skill_lv),
        SAVE_FIELD(skill_exp), SAVE_FIELD(hpPlus),  SAVE_FIELD(atkPlus),  SAVE_FIELD(healPlus),
        SAVE_FIELD(favorite), SAVE_FIELD(getnew),   SAVE_FIELD(gettime),
    };
    return fields;
}

const Fields<SaveItemData>& itemFields()
{
    using R = SaveItemData;
    static const Fields<R> fields = {SAVE_FIELD(serialid), SAVE_FIELD(favorite), SAVE_FIELD(getnew),
                                     SAVE_FIELD(gettime)};
    return fields;
}

// A box of records of one shape keyed "%04d" (characters, items).
template <class R>
struct Box {
    const char* name;
    const Fields<R>& (*fields)();
};
const Box<SaveCharacterData> kCharacters{"character", characterFields};
const Box<SaveItemData> kItems{"item", itemFields};

} // namespace

const Fields<SavePlayerData>& savejson::playerFields()
{
    using R = SavePlayerData;
    static const Fields<R> fields = {
        SAVE_FIELD(usrId, kAll),
        SAVE_FIELD(name, kAll),
        SAVE_FIELD(region, kAll),
        SAVE_FIELD(rank, kAll),
        SAVE_FIELD(exp, kAll),
        SAVE_FIELD(stamina, kAll),
        SAVE_FIELD(staminaMax, kAll),
        SAVE_FIELD(totalCost, kAll),
        SAVE_FIELD(coin, kAll),
        SAVE_FIELD(stone, kAll),
        SAVE_FIELD(speed, kPlayer | kNoSection),
        SAVE_FIELD(fstone, kAll),
        SAVE_FIELD(medal, kAll),
        SAVE_FIELD(teamSlot, kAll),
        SAVE_FIELD(boxMax, kAll),
        SAVE_FIELD(boxStorageMax, kWithSection),
        SAVE_FIELD(boxMapMax, kPlayer),
        SAVE_FIELD(friendPt, kAll),
        SAVE_FIELD(friendMax, kAll),
        SAVE_FIELD(tutorial, kAll),
        SAVE_FIELD(first_powerup, kPlayer),
        SAVE_FIELD(first_transmigration, kPlayer),
        SAVE_FIELD(first_sell, kPlayer),
        SAVE_FIELD(first_gacha_state, kPlayer),
        SAVE_FIELD(first_stepup, kPlayer),
        SAVE_FIELD(first_friend, kPlayer),
        SAVE_FIELD(first_pause, kPlayer),
        SAVE_FIELD(first_venture, kPlayer),
        SAVE_FIELD(first_pvp, kPlayer),
        SAVE_FIELD(first_transmigration_skill, kPlayer),
        SAVE_FIELD(first_extra_map_skip, kPlayer),
        SAVE_FIELD(first_get_map_key, kPlayer),
        SAVE_FIELD(group, kAll),
        SAVE_FIELD(age_group, kPlayer),
        SAVE_FIELD(sum_of_money, kAll),
        SAVE_FIELD(friend_count, kPlayerRead),
    };
    return fields;
}

// ---- Player ----

void KvSaveDataManager::initPlayerData(SavePlayerData* data)
{
    // teamSlot, boxStorageMax, first_stepup and the money copy keep their values.
    SavePlayerData reset;
    reset.teamSlot = data->teamSlot;
    reset.boxStorageMax = data->boxStorageMax;
    reset.first_stepup = data->first_stepup;
    reset.sum_of_money_copy = data->sum_of_money_copy;
    *data = reset;
}

bool KvSaveDataManager::getPlayerData(SavePlayerData* data)
{
    initPlayerData(data);
    picojson::object* player = m_loaded ? section("player") : nullptr;
    if (!player) {
        return false;
    }
    savejson::readFields(*player, *data, savejson::playerFields(), kPlayerRead);
    return true;
}

int KvSaveDataManager::getTutorialStep()
{
    picojson::object* player = m_loaded ? section("player") : nullptr;
    return player ? savejson::toInt(savejson::find(*player, "tutorial")) : SavePlayerData().tutorial;
}

bool KvSaveDataManager::setPlayerData(const SavePlayerData* data)
{
    picojson::object& player = sectionForWrite("player");
    player.clear();
    savejson::writeFields(*data, savejson::playerFields(), player, kPlayerWrite);
    return true;
}

// ---- Boxes ----

namespace {

template <class R>
bool boxGet(picojson::object* section, const std::string& key, R* data, const Fields<R>& fields)
{
    *data = R();
    auto it = section ? section->find(key) : picojson::object::iterator();
    if (!section || it == section->end()) {
        return false;
    }
    if (it->second.is<picojson::object>()) {
        savejson::readFields(it->second.get<picojson::object>(), *data, fields);
    }
    return true;
}

template <class R>
void boxSet(picojson::object& section, const std::string& key, const R* data, const Fields<R>& fields)
{
    picojson::object entry;
    savejson::writeFields(*data, fields, entry);
    section[key] = picojson::value(std::move(entry));
}

} // namespace

#define SAVE_BOX_OPS(Name, box)                                                                    \
    void KvSaveDataManager::init##Name##Data(Save##Name##Data* data) { *data = Save##Name##Data(); } \
    bool KvSaveDataManager::get##Name##Data(const std::string& key, Save##Name##Data* data)         \
    {                                                                                              \
        return boxGet(section(box.name), key, data, box.fields());                                 \
    }                                                                                              \
    bool KvSaveDataManager::set##Name##Data(const std::string& key, const Save##Name##Data* data)   \
    {                                                                                              \
        boxSet(sectionForWrite(box.name), key, data, box.fields());                                \
        return true;                                                                               \
    }                                                                                              \
    bool KvSaveDataManager::get##Name##DataFromInventoryId(int id, Save##Name##Data* data)          \
    {                                                                                              \
        return get##Name##Data(savejson::key4(id), data);                                          \
    }                                                                                              \
    bool KvSaveDataManager::set##Name##DataFromInventoryId(int id, const Save##Name##Data* data)    \
    {                                                                                              \
        return set##Name##Data(savejson::key4(id), data);                                          \
    }                                                                                              \
    bool KvSaveDataManager::remove##Name##Data(const std::string& key) { return eraseEntry(box.name, key); } \
    bool KvSaveDataManager::remove##Name##DataFromInventoryId(int id)                              \
    {                                                                                              \
        return eraseEntry(box.name, savejson::key4(id));                                           \
    }                                                                                              \
    bool KvSaveDataManager::isContainsKeyFrom##Name(const std::string& key) { return hasEntry(box.name, key); } \
    int KvSaveDataManager::get##Name##DataNum() { return entryCount(box.name); }                    \
    bool KvSaveDataManager::get##Name##Datas(picojson::object& out) { return copySection(box.name, out); } \
    int KvSaveDataManager::getEmpty##Name##InventoryId() { return emptyId(box.name, true); }       \
    void KvSaveDataManager::getEmpty##Name##InventoryIds(int* ids, int count)                      \
    {                                                                                              \
        int next = 0;                                                                              \
        for (int i = 0; i < count; ++i) {                                                          \
            ids[i] = emptyId(box.name, true, next);                                                \
            next = ids[i] + 1;                                                                     \
        }                                                                                          \
    }                                                                                              \
    void KvSaveDataManager::clearNewFlag##Name##Data()                                             \
    {                                                                                              \
        picojson::object copy;                                                                     \
        copySection(box.name, copy);                                                               \
        for (const auto& kv : copy) {                                                              \
            Save##Name##Data data;                                                                 \
            get##Name##Data(kv.first, &data);                                                      \
            data.getnew = false;                                                                   \
            set##Name##Data(kv.first, &data);                                                      \
        }                                                                                          \
    }

SAVE_BOX_OPS(Character, kCharacters)
SAVE_BOX_OPS(Item, kItems)

void KvSaveDataManager::copyCharacterData(SaveCharacterData* dst, const SaveCharacterData* src)
{
    dst->serialid = src->serialid;
    dst->lv = src->lv;
    dst->skill_lv = src->skill_lv;
    dst->exp = src->exp;
    dst->hpPlus = src->hpPlus;
    dst->atkPlus = src->atkPlus;
    dst->healPlus = src->healPlus;
    dst->favorite = src->favorite;
}

void KvSaveDataManager::copyItemData(SaveItemData* dst, const SaveItemData* src)
{
    dst->serialid = src->serialid;
    dst->favorite = src->favorite;
}

int KvSaveDataManager::getInventoryTotalNum()
{
    return getCharacterDataNum() + getItemDataNum();
}

// ---- Libraries ----

#define SAVE_LIBRARY_OPS(Name, sectionName)                                                       \
    bool KvSaveDataManager::get##Name##LibraryData(const std::string& id, Save##Name##LibraryData* data) \
    {                                                                                             \
        data->state = 0;                                                                          \
        const picojson::object* e = entry(sectionName, id);                                       \
        if (!e) {                                                                                 \
            return false;                                                                         \
        }                                                                                         \
        data->state = savejson::intAt(*e, "state");                                               \
        return true;                                                                              \
    }                                                                                             \
    bool KvSaveDataManager::set##Name##LibraryData(const std::string& id, const Save##Name##LibraryData* data) \
    {                                                                                             \
        picojson::object e;                                                                       \
        e["state"] = savejson::number(data->state);                                               \
        sectionForWrite(sectionName)[id] = picojson::value(std::move(e));                         \
        return true;                                                                              \
    }                                                                                             \
    bool KvSaveDataManager::remove##Name##LibraryData(const std::string& id) { return eraseEntry(sectionName, id); } \
    int KvSaveDataManager::get##Name##LibraryDataNum() { return entryCount(sectionName); }

SAVE_LIBRARY_OPS(Item, "itemLibrary")
SAVE_LIBRARY_OPS(Character, "monsterLibrary")
SAVE_LIBRARY_OPS(Monster, "monsterLibrary")

bool KvSaveDataManager::isContainsKeyFromItemLibrary(const std::string& id)
{
    return hasEntry("itemLibrary", id);
}

bool KvSaveDataManager::hasMonsterLibByNo(int no)
{
    picojson::object* library = section("monsterLibrary");
    if (!library) {
        return false;
    }
    KvMasterDataManager* master = KvMasterDataManager::sharedMasterDataManager();
    for (const auto& kv : *library) {
        MasterMonsterData monster;
        int id = static_cast<int>(std::strtol(kv.first.c_str(), nullptr, 10));
        if (!master->getMonsterData(id, &monster) || monster.no != no) {
            continue;
        }
        if (kv.second.is<picojson::object>() && savejson::intAt(kv.second.get<picojson::object>(), "state") == 2) {
            return true;
        }
    }
    return false;
}
