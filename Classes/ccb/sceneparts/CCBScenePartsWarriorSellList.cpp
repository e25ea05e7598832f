#include "ccb/sceneparts/CCBScenePartsWarriorSellList.h"

#include "ccb/sceneparts/SelectListMarks.h"
#include "data/KvSaveDataManager.h"
#include "sprite/CCSpriteMonsterIcon.h"

// Locked cells keep their colour here: the marks say why they cannot be sold.
void CCBScenePartsWarriorSellList::setIconParts()
{
    for (CCSpriteMonsterIcon* icon : select_list::cellsOf(getThumbnailList())) {
        const int id = icon->getInventoryId();
        icon->setNewEnabled(false);
        icon->setUnselected(false);
        if (icon->getFavorite()) {
            icon->setFavoriteEnabled(true);
            icon->setUnselected(true);
        }
        if (KvSaveDataManager::sharedSaveDataManager()->isInSavedTeam(id)) {
            icon->setUnselected(true);
            icon->setPartyUsing(true);
        }
        if (isPvpPartyMember_(id)) {
            icon->setUnselected(true);
            icon->setPvpPartyUsing(true);
        }
    }
}
