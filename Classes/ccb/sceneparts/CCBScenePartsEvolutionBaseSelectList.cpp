#include "ccb/sceneparts/CCBScenePartsEvolutionBaseSelectList.h"

#include "data/KvMasterDataManager.h"
#include "data/MasterTransmigrationData.h"
#include "engine/engine.h"
#include "sprite/CCSpriteMonsterIcon.h"

void CCBScenePartsEvolutionBaseSelectList::initIconParts()
{
    engine::CCArray* icons = getThumbnailList();
    KvMasterDataManager* master = KvMasterDataManager::sharedMasterDataManager();
    for (unsigned int i = 0; icons && i < icons->count(); ++i) {
        auto* icon = dynamic_cast<CCSpriteMonsterIcon*>(icons->objectAtIndex(i));
        if (!icon) {
            continue;
        }
        MasterTransmigrationData route;
        if (!master->getTransmigrationData(icon->getMonsterID(), &route) || route.trans_id == -1) {
            icon->setBlackLayerVisible(true);
            icon->setTapEnable(false);
        }
    }
}
