#include "ccb/scene/transmigration/CCBSceneTransmigration.h"

#include "ccb/scene/transmigration/TransmigrationMaterials.h"
#include "data/KvMasterDataManager.h"
#include "data/MasterMonsterData.h"
#include "data/MasterTransmigrationData.h"
#include "engine/base/CCArray.h"

int CCBSceneTransmigration::helperCheckTransmigrationCost(int monsterId)
{
    KvMasterDataManager* master = KvMasterDataManager::sharedMasterDataManager();
    MasterTransmigrationData record;
    if (!master->getTransmigrationData(monsterId, &record)) {
        return 0;
    }
    MasterMonsterData result;
    master->getMonsterData(record.trans_id, &result);
    return 200 * result.rarity;
}

engine::CCArray* CCBSceneTransmigration::helperGetMaterialList(int monsterId, std::map<std::string, int> owned)
{
    KvMasterDataManager* master = KvMasterDataManager::sharedMasterDataManager();
    MasterTransmigrationData record;
    if (!master->getTransmigrationData(monsterId, &record)) {
        return engine::CCArray::create();
    }
    const int materials[5] = {record.material_01, record.material_02, record.material_03, record.material_04,
                              record.material_05};
    return transmigration_materials::list(materials, owned, [master](int ownedKind, int material) {
        return master->getMonsterDataRawNo(ownedKind) == master->getMonsterDataRawNo(material);
    });
}
