#include "ccb/sceneparts/CCBScenePartsWarriorBoxList.h"

#include "sprite/ThumbnailSprite.h"

void CCBScenePartsWarriorBoxList::setThumbnailParts()
{
    for (ThumbnailSprite* cell : getThumbnailList()) {
        if (cell->getKind() == ThumbnailSprite::kKindItem) {
            cell->setLongTouchEnable(false);
        }
        cell->setFavoriteEnabled(cell->getFavorite());
    }
}
