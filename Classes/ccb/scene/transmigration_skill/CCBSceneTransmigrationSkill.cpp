#include "ccb/scene/transmigration_skill/CCBSceneTransmigrationSkill.h"

#include "ccb/scene/transmigration/TransmigrationMaterials.h"
#include "ccb/scene/transmigration_skill/CCBSceneTransmigrationSkillBaseSelect.h"
#include "data/KvMasterDataManager.h"
#include "data/MasterMonsterData.h"
#include "data/MasterTransmigrationSkillData.h"
#include "data/TransmigrationSkillList.h"
#include "engine/base/CCArray.h"

int CCBSceneTransmigrationSkill::helperCheckTransmigrationCost(int monsterId)
{
    KvMasterDataManager* master = KvMasterDataManager::sharedMasterDataManager();
    MasterTransmigrationSkillData record;
    if (!master->getTransmigrationSkillData(monsterId, &record)) {
        return 0;
    }
    MasterMonsterData kind;
    master->getMonsterData(monsterId, &kind);
    return TransmigrationSkillList::getTransSkillGoldData(kind.rarity);
}

engine::CCArray* CCBSceneTransmigrationSkill::helperGetMaterialList(int monsterId, std::map<std::string, int> owned)
{
    KvMasterDataManager* master = KvMasterDataManager::sharedMasterDataManager();
    MasterTransmigrationSkillData record;
    if (!master->getTransmigrationSkillData(monsterId, &record)) {
        return engine::CCArray::create();
    }
    const int materials[5] = {record.material_01, record.material_02, record.material_03, record.material_04,
                              record.material_05};
    return transmigration_materials::list(materials, owned, [master](int ownedKind, int material) {
        return CCBSceneTransmigrationSkillBaseSelect::getTransSkillSpecialEggNo(ownedKind, false) ==
               master->getMonsterDataRawNo(material);
    });
}
