#include "ccb/sceneparts/CCBScenePartsPowerUpMatSelectList.h"

#include "ccb/scene/powerup/CCBScenePowerUp.h"
#include "ccb/sceneparts/SelectListMarks.h"
#include "data/KvSaveDataManager.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace select_list;

void CCBScenePartsPowerUpMatSelectList::setIconParts()
{
    PowerUpCompositeData composite;
    CCBScenePowerUp::getCompositeData(&composite);
    const int baseId = composite.baseInventoryId;
    const savemonsterdata base = ownedRecord(baseId);
    const bool baseAtMax = baseId != -1 && isMaxLevel(base);
    for (CCSpriteMonsterIcon* icon : cellsOf(getThumbnailList())) {
        const int inventoryId = icon->getInventoryId();
        icon->setNewEnabled(false);
        if (icon->getFavorite()) {
            icon->setFavoriteEnabled(true);
            icon->setUnselected(true);
        }
        if (baseId != -1 && inventoryId == baseId) {
            icon->setUnselected(true);
            icon->setBaseSelect(true);
        }
        if (KvSaveDataManager::sharedSaveDataManager()->isInSavedParty(inventoryId)) {
            icon->setUnselected(true);
            if (!icon->getBaseSelect()) {
                icon->setPartyUsing(true);
            }
        }
        if (isPvpPartyMember_(inventoryId)) {
            icon->setUnselected(true);
            if (!icon->getBaseSelect()) {
                icon->setPvpPartyUsing(true);
            }
        }
        if (!icon->getUnselected() && baseAtMax && !isSameSkill(ownedRecord(inventoryId), base)) {
            icon->setUnselected(true);
        }
    }
}
