#include "data/TransmigrationTreeList.h"

#include <map>
#include <string>

#include "common/JsonRead.h"
#include "data/KvMasterDataManager.h"
#include "data/KvSaveDataManager.h"
#include "data/MasterMonsterData.h"
#include "data/MasterTransmigrationData.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"

std::vector<TransmigrationData> TransmigrationTreeList::transmigrationList;

namespace transmigration_materials {

engine::CCArray* list(const int (&materials)[5], const std::map<std::string, int>& owned,
                      const std::function<bool(int ownedKind, int material)>& matches)
{
    engine::CCArray* out = engine::CCArray::create();
    int previous = 0;
    int previousCount = 0;
    int previousUsable = 0;
    for (int material : materials) {
        if (material <= 0) {
            continue;
        }
        int count = 0;
        int usable = 0;
        if (material == previous) {
            count = previousCount;
            usable = previousUsable - 1;
        } else {
            for (const auto& monster : owned) {
                count += matches(monster.second, material) ? 1 : 0;
            }
            usable = count;
        }
        engine::CCDictionary* entry = engine::CCDictionary::create();
        entry->setObject(engine::CCInteger::create(material), "serialid");
        entry->setObject(engine::CCInteger::create(count), "count");
        entry->setObject(engine::CCInteger::create(usable), "usableCount");
        out->addObject(entry);
        previous = material;
        previousCount = count;
        previousUsable = usable;
    }
    return out;
}

}  // namespace transmigration_materials

namespace {

int libraryState(int serialId)
{
    SaveMonsterLibraryData library;
    return KvSaveDataManager::sharedSaveDataManager()->getMonsterLibraryData(std::to_string(serialId), &library)
               ? library.state
               : 0;
}

// The player's monsters: inventory id text to serial id.
std::map<std::string, int> ownedMonsters()
{
    picojson::object monsters;
    KvSaveDataManager::sharedSaveDataManager()->getMonsterDataList(monsters);
    std::map<std::string, int> out;
    for (const auto& m : monsters) {
        out[m.first] = JsonRead::num(m.second, "serialid");
    }
    return out;
}

int countOf(const std::map<std::string, int>& owned, int serialId)
{
    int n = 0;
    for (const auto& m : owned) {
        n += m.second == serialId ? 1 : 0;
    }
    return n;
}

int integerOf(engine::CCDictionary* entry, const char* key)
{
    auto* v = dynamic_cast<engine::CCInteger*>(entry->objectForKey(key));
    return v ? v->getValue() : 0;
}

// The "count" of the rebirth scene's material list entry for a material (owned monsters of
// its catalogue number); 0 when the list has none.
int materialCount(engine::CCArray* list, int material)
{
    for (unsigned i = 0; list && i < list->count(); ++i) {
        auto* entry = dynamic_cast<engine::CCDictionary*>(list->objectAtIndex(i));
        if (entry && integerOf(entry, "serialid") == material) {
            return integerOf(entry, "count");
        }
    }
    return 0;
}

} // namespace

TransmigrationData TransmigrationTreeList::getTransmigrationDataBySerialId(int serialId)
{
    TransmigrationData data;
    data.serialId = serialId;
    data.fromSerialId = true;
    data.inventoryId = -1;
    std::map<std::string, int> owned = ownedMonsters();
    data.ownedCount = countOf(owned, serialId);
    data.libraryState = libraryState(serialId);

    KvMasterDataManager* master = KvMasterDataManager::sharedMasterDataManager();
    MasterTransmigrationData recipe;
    MasterMonsterData target;
    if (!master->getTransmigrationData(serialId, &recipe) || !master->getMonsterData(recipe.trans_id, &target)) {
        return data;
    }
    data.hasTransmigration = true;
    data.transmigrationId = recipe.trans_id;
    const int slots[5] = {recipe.material_01, recipe.material_02, recipe.material_03, recipe.material_04,
                          recipe.material_05};
    engine::CCArray* counts = getMaterialList(serialId, owned);
    for (int i = 0; i < 5; ++i) {
        if (slots[i] == 0) {
            continue;
        }
        ++data.materialCount;
        TransmigrationMaterialData& material = data.materials[i];
        material.serialId = slots[i];
        material.count = materialCount(counts, slots[i]);
        material.libraryState = libraryState(slots[i]);
    }
    return data;
}

engine::CCArray* TransmigrationTreeList::getMaterialList(int monsterId, const std::map<std::string, int>& owned)
{
    KvMasterDataManager* data = KvMasterDataManager::sharedMasterDataManager();
    MasterTransmigrationData record;
    if (!data->getTransmigrationData(monsterId, &record)) {
        return engine::CCArray::create();
    }
    const int materials[5] = {record.material_01, record.material_02, record.material_03, record.material_04,
                              record.material_05};
    return transmigration_materials::list(materials, owned, [data](int ownedKind, int material) {
        return data->getMonsterDataRawNo(ownedKind) == data->getMonsterDataRawNo(material);
    });
}

int TransmigrationTreeList::getTransmigrationCost(int monsterId)
{
    KvMasterDataManager* data = KvMasterDataManager::sharedMasterDataManager();
    MasterTransmigrationData record;
    MasterMonsterData target;
    if (!data->getTransmigrationData(monsterId, &record)) {
        return 0;
    }
    data->getMonsterData(record.trans_id, &target);
    return 200 * target.rarity;
}

TransmigrationData TransmigrationTreeList::getTransmigrationDataByInventoryId(int inventoryId)
{
    int serialId = KvSaveDataManager::sharedSaveDataManager()->getSerialIdFromInventoryId(inventoryId);
    TransmigrationData data = getTransmigrationDataBySerialId(serialId);
    data.inventoryId = inventoryId;
    data.fromSerialId = false;
    data.libraryState = 2;
    return data;
}

void TransmigrationTreeList::load(int inventoryId, int serialId)
{
    clear();
    transmigrationList.push_back(inventoryId == -1 ? getTransmigrationDataBySerialId(serialId)
                                                   : getTransmigrationDataByInventoryId(inventoryId));
    // A chain that comes back to a kind already listed stops there.
    while (transmigrationList.back().transmigrationId != 0 && transmigrationList.size() < 64) {
        int next = transmigrationList.back().transmigrationId;
        bool seen = false;
        for (const TransmigrationData& step : transmigrationList) {
            seen = seen || step.serialId == next;
        }
        if (seen) {
            break;
        }
        transmigrationList.push_back(getTransmigrationDataBySerialId(next));
    }
}

void TransmigrationTreeList::clear() { transmigrationList.clear(); }
