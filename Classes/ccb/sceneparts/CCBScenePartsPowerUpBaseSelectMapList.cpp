#include "ccb/sceneparts/CCBScenePartsPowerUpBaseSelectMapList.h"

#include "ccb/sceneparts/SelectListMarks.h"
#include "sprite/CCSpriteMonsterIcon.h"

using namespace select_list;

void CCBScenePartsPowerUpBaseSelectMapList::setIconParts()
{
    m_normalIconCount = 0;
    for (CCSpriteMonsterIcon* icon : cellsOf(getThumbnailList())) {
        keepPartyMember(icon, false, false);
        icon->setNewEnabled(false);
        if (icon->getLevel() == icon->getMaxLevel()) {
            icon->setUnselected(true);
        }
        icon->setFavoriteEnabled(icon->getFavorite());
        countOrGrey(icon, m_normalIconCount);
    }
}
