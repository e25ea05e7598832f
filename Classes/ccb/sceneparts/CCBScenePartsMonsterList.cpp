#include "ccb/sceneparts/CCBScenePartsMonsterList.h"

#include "ccb/sceneparts/SelectGridCells.h"
#include "sprite/CCSpriteMonsterIcon.h"

void CCBScenePartsMonsterList::setIconParts()
{
    for (CCSpriteMonsterIcon* icon : select_grid::iconCells(getThumbnailList())) {
        icon->setFavoriteEnabled(icon->getFavorite());
        icon->setNewEnabled(icon->getNew());
    }
}
