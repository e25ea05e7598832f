#include "ccb/sceneparts/CCBScenePartsMonsterList.h"

#include "ccb/sceneparts/SelectListMarks.h"
#include "sprite/CCSpriteMonsterIcon.h"

void CCBScenePartsMonsterList::setIconParts()
{
    for (CCSpriteMonsterIcon* icon : select_list::cellsOf(getThumbnailList())) {
        icon->setFavoriteEnabled(icon->getFavorite());
        icon->setNewEnabled(icon->getNew());
    }
}
